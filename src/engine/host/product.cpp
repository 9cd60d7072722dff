/*
 * Returns the PRODUCT_ constants that the build supplies, as string views.
 */
#include "engine/host/product.h"

namespace engine::Product {

std::string_view Name() {
    return PRODUCT_NAME;
}

std::string_view Id() {
    return PRODUCT_ID;
}

std::string_view Version() {
    return PRODUCT_VERSION;
}

}  // namespace engine::Product

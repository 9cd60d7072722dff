/*
 * Makes two-character lower-case codes, counting characters rather than bytes: "Germany" gives
 * "ge", and "d" gives "zz".
 */
#include "analytics/events/analytic_data.h"

#include "analytics/core/extensions.h"
#include "engine/core/utf8.h"

namespace Vornic::Quenfel::Events::Data {

Text TwoLetterCode(std::string_view text) {
    return engine::Utf8::Length(text) < 2 ? "zz" : Core::Extensions::ToLower(engine::Utf8::Prefix(text, 2));
}

}  // namespace Vornic::Quenfel::Events::Data

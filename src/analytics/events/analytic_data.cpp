#include "analytics/events/analytic_data.h"

#include "analytics/core/extensions.h"

namespace Vornic::Quenfel::Events::Data {

Text TwoLetterCode(std::string_view text) {
    return text.size() < 2 ? "zz" : Core::Extensions::ToLower(text.substr(0, 2));
}

}  // namespace Vornic::Quenfel::Events::Data

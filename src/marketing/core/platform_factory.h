#pragma once

#include "marketing/core/dummy/dummy_platforms.h"
#include "marketing/core/settings.h"
#include "marketing/core/utilities/generic_utilities.h"

namespace Vornic::MarketingSDK::Core {

/// Lets the settings name the platform T, of the kind Base. `More` are its arguments after the facade and the settings.
template <class T, class Base, class... More>
void RegisterPlatform(engine::Registry& registry) {
    registry.AddFactory<T, Base, engine::Component&, Settings&, More&...>();
}

/// The named platform of the kind Base, or the do-nothing one of that kind when the name is unknown.
template <class Base, class Fallback, class... More>
std::unique_ptr<Base> CreatePlatform(std::string_view typeName, engine::Component& monoHandler, Settings& settings,
                                     More&... more) {
    return Utilities::GenericUtilities::CreateInstanceFromTypeName<Base>(typeName, engine::DottedName(typeid(Fallback)),
                                                                         monoHandler, settings, more...);
}

}  // namespace Vornic::MarketingSDK::Core

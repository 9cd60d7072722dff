#pragma once

#include <functional>
#include <map>

namespace RazivaRevorevu::Scripts::Utils {

/// A dictionary that content can fill: it is written there as an object.
template <class Key, class Value>
using SerializedDictionary = std::map<Key, Value, std::less<>>;

}  // namespace RazivaRevorevu::Scripts::Utils

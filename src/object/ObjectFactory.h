#pragma once
#include "util/float2.h"

#include <functional>
#include <string>
#include <vector>

class Object;

// The class factory: the script's "creator" text of a type selects the class of its
// prototype. Creators whose classes are not registered give a Building.
class ObjectFactory {
public:
    using Creator = std::function<Object*(const std::string& typeName, const std::vector<float2>& directionOffsets,
                                          int miniMapType)>;

    // Registers (or replaces) the class of a creator text.
    static void registerCreator(const std::string& creator, Creator make);
    static bool isRegistered(const std::string& creator);
    // The class registered for a creator text; empty when none is.
    static Creator creatorOf(const std::string& creator);
    static void unregisterCreator(const std::string& creator);
    // Every registered creator text, in name order.
    static std::vector<std::string> creators();
};

Object* createObjectByCreator(const std::string& creator, const std::string& typeName,
                              const std::vector<float2>& directionOffsets, int miniMapType);

#pragma once
#include "object/ObjectFactory.h"

#include <string>
#include <utility>
#include <vector>

// Puts test classes in place of creators for the life of the guard, then gives every
// creator back the class it had (or none), so later tests of the same process build the
// real objects again.
class CreatorSwap {
public:
    CreatorSwap() = default;
    CreatorSwap(const CreatorSwap&) = delete;
    CreatorSwap& operator=(const CreatorSwap&) = delete;
    ~CreatorSwap() {
        // Newest first, so a creator replaced twice ends with its original.
        for (auto it = m_saved.rbegin(); it != m_saved.rend(); ++it) {
            if (it->second) ObjectFactory::registerCreator(it->first, std::move(it->second));
            else ObjectFactory::unregisterCreator(it->first);
        }
    }

    void replace(const std::string& creator, ObjectFactory::Creator make) {
        m_saved.emplace_back(creator, ObjectFactory::creatorOf(creator));
        ObjectFactory::registerCreator(creator, std::move(make));
    }

private:
    std::vector<std::pair<std::string, ObjectFactory::Creator>> m_saved;
};

// Nesting depth of outside JSON text, counted before it is parsed.
#include <gtest/gtest.h>

#include <string>

#include "engine/JsonLimits.h"

namespace {

std::string Nested(int depth) {
    return std::string(depth, '[') + std::string(depth, ']');
}

TEST(JsonLimits, CountsArraysAndObjectsButNotBracketsInStrings) {
    struct Case {
        std::string text;
        int maxDepth;
        bool within;
    };
    const Case cases[] = {
        {"", 1, true},
        {"{\"a\": [1, 2]}", 2, true},
        {"{\"a\": [1, {\"b\": 2}]}", 2, false},
        {"{\"a\": \"[[[[[[\"}", 1, true},
        {"{\"a\": \"\\\"[[[\"}", 1, true},  // an escaped quote does not end the string
        {Nested(64), 64, true},
        {Nested(65), 64, false},
        {Nested(100000), 64, false},
        {"]]]]{}", 1, true},  // stray closers never make room for deeper nesting
    };
    for (const Case& c : cases)
        EXPECT_EQ(engine::JsonLimits::DepthWithin(c.text, c.maxDepth), c.within) << c.text.substr(0, 40);
}

}  // namespace

#pragma once
// Limits on JSON text from outside (remote documents, configuration files, stored arrays): the
// library parses nesting of any depth but writes and converts it recursively, so text nested
// deeper than any of our formats use is refused before it is parsed.
#include <string_view>

namespace engine {

class JsonLimits {
  public:
    // Deeper than any document of ours by far.
    static constexpr int kMaxDepth = 64;

    // Whether the arrays and objects of `text` nest at most `maxDepth` deep (brackets inside
    // strings do not count). Says nothing else about whether the text is valid JSON.
    static bool DepthWithin(std::string_view text, int maxDepth = kMaxDepth);
};

}  // namespace engine

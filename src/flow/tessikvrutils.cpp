/*
 * Shuffles texts by pairing each with a random key and sorting the pairs by key.
 */
#include "flow/tessikvrutils.h"

#include <algorithm>
#include <limits>
#include <utility>

std::vector<std::string> TessikVRUtils::RandomizeStrings(const std::vector<std::string>& texts) {
    // Pointers spare the sort from moving strings; they stay valid because the input is not
    // changed here.
    std::vector<std::pair<int, const std::string*>> keyed;
    keyed.reserve(texts.size());
    for (const std::string& text : texts)
        keyed.emplace_back(_random.integer(0, std::numeric_limits<int>::max()), &text);
    std::stable_sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<std::string> shuffled;
    shuffled.reserve(texts.size());
    for (const auto& [key, text] : keyed) shuffled.push_back(*text);
    return shuffled;
}

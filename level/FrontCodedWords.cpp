/*
 * Packs a word list into one byte string and answers membership queries straight from those bytes.
 * Encode filters, sorts and writes the words; Assign replays the whole decoding once and stores
 * the bytes only if every step holds. Contains relies on that check, so it reads lengths and
 * offsets without testing them again. Sorting, checking and searching all use the byte order of
 * string_view, and they must keep agreeing on it.
 */
#include "level/FrontCodedWords.h"

#include <algorithm>
#include <array>

namespace tilefall {

namespace {

void PutU32(std::string& out, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<char>((v >> (8 * i)) & 0xFF));
}

std::uint32_t GetU32(std::string_view bytes, std::size_t at) {
    std::uint32_t v = 0;
    // Going through unsigned char keeps a byte of 0x80 or more from sign-extending over the higher
    // bytes. The caller must make sure that four bytes exist at the position.
    for (int i = 0; i < 4; ++i)
        v |= static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[at + i])) << (8 * i);
    return v;
}

std::size_t Shared(std::string_view a, std::string_view b) {
    const std::size_t n = std::min({a.size(), b.size(), FrontCodedWords::kMaxWordBytes});
    std::size_t i = 0;
    while (i < n && a[i] == b[i]) ++i;
    return i;
}

// Four bytes of magic, four of word count and four of block count.
constexpr std::size_t kHeader = 12;

}  // namespace

std::string FrontCodedWords::Encode(const std::vector<std::string>& words) {
    std::vector<std::string_view> kept;
    kept.reserve(words.size());
    for (const std::string& w : words)
        if (!w.empty() && w.size() <= kMaxWordBytes) kept.emplace_back(w);
    // Input already in order skips the sort; either way equal words end up adjacent, which
    // std::unique needs.
    if (!std::is_sorted(kept.begin(), kept.end())) std::sort(kept.begin(), kept.end());
    kept.erase(std::unique(kept.begin(), kept.end()), kept.end());
    // Rounds up: 16 words make one block, 17 make two, none make zero.
    const auto blocks = static_cast<std::uint32_t>((kept.size() + kBlock - 1) / kBlock);
    std::string data;
    std::vector<std::uint32_t> offsets;
    for (std::size_t i = 0; i < kept.size(); ++i) {
        const std::string_view w = kept[i];
        // The first word of a block is stored whole so that decoding can start here without the
        // words before it.
        if (i % kBlock == 0) {
            offsets.push_back(static_cast<std::uint32_t>(data.size()));
            data.push_back(static_cast<char>(w.size()));
            data.append(w);
            continue;
        }
        // After "card", the word "care" shares 3 bytes and is stored as 3, 1, "e". Both lengths
        // fit a byte because no kept word is longer than 255.
        const std::size_t shared = Shared(kept[i - 1], w);
        data.push_back(static_cast<char>(shared));
        data.push_back(static_cast<char>(w.size() - shared));
        data.append(w.substr(shared));
    }
    std::string out(kMagic);
    PutU32(out, static_cast<std::uint32_t>(kept.size()));
    PutU32(out, blocks);
    for (std::uint32_t offset : offsets) PutU32(out, offset);
    return out + data;
}

bool FrontCodedWords::Assign(std::string bytes) {
    *this = FrontCodedWords{};
    if (bytes.size() < kHeader || !LooksEncoded(bytes)) return false;
    const std::uint32_t count = GetU32(bytes, 4), blocks = GetU32(bytes, 8);
    // The offset table must fit in the bytes after the header before any offset is read from it.
    if (blocks != (count + kBlock - 1) / kBlock || (bytes.size() - kHeader) / 4 < blocks) return false;
    const std::size_t data = kHeader + std::size_t{blocks} * 4;
    // Every word must decode inside the bytes, each block where its offset says, all in order.
    std::array<char, kMaxWordBytes> word{}, last{};
    std::size_t length = 0, at = data;
    for (std::uint32_t i = 0; i < count; ++i) {
        std::size_t shared = 0, rest = 0;
        if (i % kBlock == 0) {
            // The offset must equal the position the decoding has reached, so blocks can neither
            // overlap nor leave gaps.
            if (GetU32(bytes, kHeader + 4 * (i / kBlock)) != at - data || at >= bytes.size()) return false;
            rest = static_cast<unsigned char>(bytes[at++]);
        } else {
            if (at + 2 > bytes.size()) return false;
            shared = static_cast<unsigned char>(bytes[at]);
            rest = static_cast<unsigned char>(bytes[at + 1]);
            at += 2;
            // A longer shared start would take in bytes that are not part of the previous word.
            if (shared > length) return false;
        }
        // Checked before the copy below, which would otherwise run past the word buffer or the
        // input.
        if (shared + rest == 0 || shared + rest > kMaxWordBytes || at + rest > bytes.size()) return false;
        // The buffer still holds the previous word, so only the part after the shared start is
        // written.
        std::copy_n(bytes.data() + at, rest, word.data() + shared);
        at += rest;
        const std::size_t lastLength = length;
        length = shared + rest;
        // The strict comparison refuses repeats as well as words out of order.
        if (i > 0 && !(std::string_view(last.data(), lastLength) < std::string_view(word.data(), length)))
            return false;
        std::copy_n(word.data(), length, last.data());
    }
    if (at != bytes.size()) return false;
    bytes_ = std::move(bytes);
    count_ = count;
    blocks_ = blocks;
    data_ = data;
    return true;
}

std::size_t FrontCodedWords::BlockStart(std::uint32_t block) const {
    return data_ + GetU32(bytes_, kHeader + 4 * std::size_t{block});
}

// The view points into bytes_ and is valid only until the next Assign.
std::string_view FrontCodedWords::FirstWordOf(std::uint32_t block) const {
    const std::size_t at = BlockStart(block);
    return std::string_view(bytes_).substr(at + 1, static_cast<unsigned char>(bytes_[at]));
}

bool FrontCodedWords::Contains(std::string_view word) const {
    if (word.empty() || word.size() > kMaxWordBytes || blocks_ == 0) return false;
    // The last block whose first word is not after the word.
    std::uint32_t low = 0, high = blocks_;
    // Block `high`, if there is one, starts after the word. With five blocks and a word in block
    // 3, low goes 0, 2, 3, then high drops to 4 and the loop ends.
    while (high - low > 1) {
        const std::uint32_t mid = low + (high - low) / 2;
        if (FirstWordOf(mid) <= word)
            low = mid;
        else
            high = mid;
    }
    std::array<char, kMaxWordBytes> current{};
    std::size_t at = BlockStart(low);
    std::size_t length = static_cast<unsigned char>(bytes_[at++]);
    std::copy_n(bytes_.data() + at, length, current.data());
    at += length;
    // The last block may be short: of 20 words, block 1 holds 20 - 16 = 4.
    const std::uint32_t inBlock = std::min<std::uint32_t>(kBlock, count_ - low * kBlock);
    for (std::uint32_t i = 0;; ++i) {
        const std::string_view w(current.data(), length);
        if (w == word) return true;
        // Words ascend, so passing the wanted one settles the answer; this also catches a word
        // before the very first one.
        if (w > word || i + 1 >= inBlock) return false;
        const std::size_t shared = static_cast<unsigned char>(bytes_[at]);
        const std::size_t rest = static_cast<unsigned char>(bytes_[at + 1]);
        std::copy_n(bytes_.data() + at + 2, rest, current.data() + shared);
        at += 2 + rest;
        length = shared + rest;
    }
}

}  // namespace tilefall

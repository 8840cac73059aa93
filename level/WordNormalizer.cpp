/*
 * Folds a word, one code point at a time, into the letters that tiles carry. Both Letters()
 * overloads and Normalize() end in Fold(), which drops what has no tile, opens presentation forms
 * for Persian and Arabic, and hands the remaining letters to FoldLetter() for the language's own
 * mapping. One code point can therefore give zero, one or two letters. A letter that the mapping
 * does not know passes through unchanged. IsCapital() stands apart: it judges a letter as written,
 * before any folding.
 */
#include "level/WordNormalizer.h"

#include <array>

#include "level/CodePoints.h"

namespace tilefall {

namespace {

constexpr char32_t kZeroWidthNonJoiner = 0x200C;
constexpr char32_t kAlef = 0x0627;
constexpr char32_t kAlefWithMadda = 0x0622;
constexpr char32_t kLam = 0x0644;

// Arabic vowel marks (harakat), Quranic marks and the tatweel: not letters of a tile.
bool IsArabicMark(char32_t c) {
    // U+FE73 is kept out of the range, so it is passed on as a letter and stays visible to an
    // alphabet check.
    return (c >= 0x064B && c <= 0x065F) || c == 0x0670 || (c >= 0x0610 && c <= 0x061A) ||
           (c >= 0x06D6 && c <= 0x06ED) || c == 0x0640 || (c >= 0xFE70 && c <= 0xFE7F && c != 0xFE73) ||
           (c >= 0xFC5E && c <= 0xFC63);
}

// Presentation forms B (U+FE80 to U+FEF4) hold the isolated, final, initial and medial forms of
// each letter in sequence: the letter and how many forms it has.
struct FormRun {
    char32_t letter;
    int forms;
};
// The entries follow the code point order of the block, and their form counts add up to 117, the
// size of U+FE80 to U+FEF4. A missing or miscounted entry would shift the letters after it.
constexpr std::array<FormRun, 36> kFormsB = {{
    {0x0621, 1}, {0x0622, 2}, {0x0623, 2}, {0x0624, 2}, {0x0625, 2}, {0x0626, 4}, {0x0627, 2}, {0x0628, 4},
    {0x0629, 2}, {0x062A, 4}, {0x062B, 4}, {0x062C, 4}, {0x062D, 4}, {0x062E, 4}, {0x062F, 2}, {0x0630, 2},
    {0x0631, 2}, {0x0632, 2}, {0x0633, 4}, {0x0634, 4}, {0x0635, 4}, {0x0636, 4}, {0x0637, 4}, {0x0638, 4},
    {0x0639, 4}, {0x063A, 4}, {0x0641, 4}, {0x0642, 4}, {0x0643, 4}, {0x0644, 4}, {0x0645, 4}, {0x0646, 4},
    {0x0647, 4}, {0x0648, 2}, {0x0649, 2}, {0x064A, 4},
}};

// Forms of the Persian letters in presentation forms A.
struct FormRange {
    char32_t first;
    char32_t last;
    char32_t letter;
};
constexpr std::array<FormRange, 8> kFormsA = {{
    {0xFB50, 0xFB51, 0x0671},  // ٱ
    {0xFB56, 0xFB59, 0x067E},  // پ
    {0xFB7A, 0xFB7D, 0x0686},  // چ
    {0xFB8A, 0xFB8B, 0x0698},  // ژ
    {0xFB8E, 0xFB91, 0x06A9},  // ک
    {0xFB92, 0xFB95, 0x06AF},  // گ
    {0xFBA4, 0xFBA5, 0x06C0},  // ۀ
    {0xFBFC, 0xFBFF, 0x06CC},  // ی
}};

// The plain letters a presentation form stands for; empty when `c` is none.
std::u32string PlainLetters(char32_t c) {
    if (c >= 0xFE80 && c <= 0xFEF4) {
        // Walks the runs with `at` as the first code point of the current one. For U+FE91 it
        // passes seven runs and reaches 0xFE8F; that run has 4 forms and ends before 0xFE93, so
        // the answer is U+0628.
        char32_t at = 0xFE80;
        for (const FormRun& run : kFormsB) {
            if (c < at + static_cast<char32_t>(run.forms)) return std::u32string(1, run.letter);
            at += static_cast<char32_t>(run.forms);
        }
    }
    if (c >= 0xFEF5 && c <= 0xFEFC) {  // lam with alef: آ, أ, إ, ا
        constexpr char32_t alefs[] = {0x0622, 0x0623, 0x0625, 0x0627};
        // Each alef has two neighbouring forms, so halving the offset picks it: U+FEF8 is offset
        // 3, index 1, and gives lam with U+0623.
        return {kLam, alefs[(c - 0xFEF5) / 2]};
    }
    for (const FormRange& r : kFormsA)
        if (c >= r.first && c <= r.last) return std::u32string(1, r.letter);
    return {};
}

char32_t LatinUpper(char32_t c) {
    return c >= U'a' && c <= U'z' ? c - 0x20 : c;
}

char32_t SpanishLetter(char32_t c) {
    switch (c) {
        case U'á':
        case U'à':
        case U'â':
        case U'ä':
        case U'Á':
        case U'À':
        case U'Â':
        case U'Ä':
            return U'A';
        case U'é':
        case U'è':
        case U'ê':
        case U'ë':
        case U'É':
        case U'È':
        case U'Ê':
        case U'Ë':
            return U'E';
        case U'í':
        case U'ì':
        case U'î':
        case U'ï':
        case U'Í':
        case U'Ì':
        case U'Î':
        case U'Ï':
            return U'I';
        case U'ó':
        case U'ò':
        case U'ô':
        case U'ö':
        case U'Ó':
        case U'Ò':
        case U'Ô':
        case U'Ö':
            return U'O';
        case U'ú':
        case U'ù':
        case U'û':
        case U'ü':
        case U'Ú':
        case U'Ù':
        case U'Û':
        case U'Ü':
            return U'U';
        // Ñ is a letter of its own here, so the small form is raised but not folded to N.
        case U'ñ':
            return U'Ñ';
        default:
            return LatinUpper(c);
    }
}

char32_t TurkishLetter(char32_t c) {
    switch (c) {
        // i has to be caught here: LatinUpper() would turn it into I, which is the capital of ı.
        case U'i':
        case U'î':
        case U'Î':
            return U'İ';
        case U'ı':
            return U'I';
        case U'â':
        case U'Â':
            return U'A';
        case U'û':
        case U'Û':
            return U'U';
        case U'ç':
            return U'Ç';
        case U'ğ':
            return U'Ğ';
        case U'ö':
            return U'Ö';
        case U'ş':
            return U'Ş';
        case U'ü':
            return U'Ü';
        default:
            return LatinUpper(c);
    }
}

char32_t RussianLetter(char32_t c) {
    // Both lie outside the ranges of the line below, so its offset would not reach them.
    if (c == 0x0451 || c == 0x0401) return 0x0415;    // ё, Ё → Е
    if (c >= 0x0430 && c <= 0x044F) return c - 0x20;  // а..я → А..Я
    return c;
}

// Alef with madda is not listed because FoldLetter() replaces it before asking a language's
// mapping.
char32_t AlefOf(char32_t c) {
    return c == 0x0623 || c == 0x0625 || c == 0x0671 ? kAlef : c;  // أ إ ٱ → ا
}

char32_t PersianLetter(char32_t c) {
    switch (c) {
        case 0x064A:
        case 0x0649:
            return 0x06CC;  // ي ى → ی
        case 0x0643:
            return 0x06A9;  // ك → ک
        case 0x0629:
        case 0x06C0:
            return 0x0647;  // ة ۀ → ه
        case 0x0624:
            return 0x0648;  // ؤ → و
        default:
            return AlefOf(c);
    }
}

char32_t ArabicLetter(char32_t c) {
    switch (c) {
        case 0x06CC:
            return 0x064A;  // ی → ي
        case 0x06A9:
            return 0x0643;  // ک → ك
        default:
            return AlefOf(c);
    }
}

}  // namespace

WordNormalizer::WordNormalizer(std::string_view languageName) : language_(LanguageOf(languageName)) {}

// The match is exact and case-sensitive. Another name gives Other, for which only the steps common
// to the languages apply.
WordNormalizer::Language WordNormalizer::LanguageOf(std::string_view name) {
    if (name == "English") return Language::English;
    if (name == "Persian") return Language::Persian;
    if (name == "Turkish") return Language::Turkish;
    if (name == "Arabic") return Language::Arabic;
    if (name == "Spanish") return Language::Spanish;
    if (name == "Russian") return Language::Russian;
    return Language::Other;
}

std::u32string WordNormalizer::Letters(std::string_view word) const {
    return Letters(CodePoints::Decode(word));
}

std::u32string WordNormalizer::Letters(std::u32string_view word) const {
    std::u32string out;
    // Only a first guess at the size: a lam-alef form makes the result longer, a dropped mark
    // shorter.
    out.reserve(word.size());
    for (char32_t c : word) Fold(c, out);
    return out;
}

std::string WordNormalizer::Normalize(std::string_view word) const {
    return CodePoints::Encode(Letters(word));
}

void WordNormalizer::Fold(char32_t c, std::u32string& out) const {
    if (c == kZeroWidthNonJoiner || c == U' ') return;
    if (language_ == Language::Persian || language_ == Language::Arabic) {
        if (IsArabicMark(c)) return;
        const std::u32string plain = PlainLetters(c);
        if (!plain.empty()) {
            // The parts of a form are folded in turn, so U+FEF5 opens into lam and alef with madda
            // and ends as lam and plain alef.
            for (char32_t p : plain) out.push_back(FoldLetter(p));
            return;
        }
    }
    out.push_back(FoldLetter(c));
}

char32_t WordNormalizer::FoldLetter(char32_t c) const {
    // Done ahead of the switch so that it holds for every language, Other included.
    if (c == kAlefWithMadda) return kAlef;
    switch (language_) {
        case Language::English:
            return LatinUpper(c);
        case Language::Spanish:
            return SpanishLetter(c);
        case Language::Turkish:
            return TurkishLetter(c);
        case Language::Russian:
            return RussianLetter(c);
        case Language::Persian:
            return PersianLetter(c);
        case Language::Arabic:
            return ArabicLetter(c);
        case Language::Other:
            break;
    }
    return c;
}

bool WordNormalizer::IsCapital(char32_t c) {
    if (c >= U'A' && c <= U'Z') return true;
    // U+00D7 is the multiplication sign, which sits among the capitals.
    if (c >= 0x00C0 && c <= 0x00DE) return c != 0x00D7;  // À..Þ
    // Latin Extended-A pairs each capital with its small letter.
    if (c >= 0x0100 && c <= 0x0137) return c % 2 == 0;
    // Here the capitals are the odd code points. U+0138, a small letter without a capital in this
    // block, falls between the two ranges and comes out false on the last line.
    if (c >= 0x0139 && c <= 0x0148) return c % 2 == 1;
    if (c >= 0x014A && c <= 0x0177) return c % 2 == 0;
    // Ÿ (U+0178) pairs with ÿ outside this block, so it stands apart from the odd capitals that
    // follow it.
    if (c >= 0x0178 && c <= 0x017E) return c == 0x0178 || c % 2 == 1;
    return c >= 0x0400 && c <= 0x042F;  // Ѐ..Я
}

}  // namespace tilefall

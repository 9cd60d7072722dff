/*
 * Builds random names from a shared list that ReadBotNames fills and GetRandomBotName draws on. A
 * name is either one entry cut to the longest length or a blend of pieces from two draws,
 * sometimes with digits. Short results are then padded with digits, and the first letter is made a
 * capital.
 */
#include "utilities/services/bot_manager.h"

#include "engine/content/content.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/run_static.h"
#include "engine/core/utf8.h"

namespace Vornic::Utility::GenericUtilities::BotManager {
namespace {

using namespace engine::Utf8;

constexpr int kShortestName = 3;
constexpr int kLongestName = 10;
constexpr int kPlainNamePercent = 50;
constexpr int kDigitsPercent = 20;
constexpr std::string_view kLetters = "odlizeasgtbj";
// Paired with kLetters by position, so both must keep the same length and order: e is sixth there
// and becomes 3, the sixth digit here.
constexpr std::string_view kLookalikeDigits = "001123456789";

engine::RunStatic<std::vector<std::string>> botNames;

bool Chance(int percent) {
    return engine::Random().Range(0, 100) < percent;
}

// A count of zero or less adds nothing, which GetRandomBotName relies on for names that are
// already long enough.
void AppendDigits(std::string& name, int count, int lowest) {
    for (int i = 0; i < count; ++i) name += std::to_string(engine::Random().Range(lowest, 10));
}

// Capitals match as well, so "Base" becomes "8453". The length does not change, which suits a name
// with no room left.
void SpellWithDigits(std::string& name) {
    for (char& letter : name) {
        const std::size_t place = kLetters.find(static_cast<char>(std::tolower(static_cast<unsigned char>(letter))));
        if (place != std::string_view::npos) letter = kLookalikeDigits[place];
    }
}

std::string Fragment(const std::string& name, int length) {
    if (Length(name) <= length) return name;
    // Reversing comes before the cut, so a reversed piece is taken from the end of the name: three
    // characters of "Maria" give "Mar" or "air". The copy is made while the reversed temporary
    // still lives.
    return std::string(Prefix(Chance(50) ? Reverse(name) : name, length));
}

std::string BlendWithAnother(const std::string& first) {
    const std::string& second = engine::Random().Pick(*botNames);
    // These two ranges are what bounds a blended name, as nothing cuts it later; raising them can
    // push it past kLongestName.
    const int firstLength = engine::Random().Range(2, 6);
    const int secondLength = engine::Random().Range(1, 6);
    std::string name = Fragment(first, firstLength);
    name += Fragment(second, secondLength);
    if (!Chance(kDigitsPercent)) return name;

    if (const int room = kLongestName - Length(name); room > 0) {
        AppendDigits(name, engine::Random().Range(1, room + 1), 1);
    } else {
        SpellWithDigits(name);
    }
    return name;
}

}  // namespace

void ReadBotNames() {
    // Cleared first, so a second load does not double the list and a failed one leaves it empty.
    botNames->clear();
    const std::optional<std::string> text = engine::Content::FindText("resources/BotNameDatabase.txt");
    if (!text) {
        engine::Log::Error("File not found at : Assets/Resources/BotNameDatabase.asset");
        return;
    }
    for (std::size_t start = 0; start < text->size();) {
        // The minimum covers a last line with no line break. In "Ann\r\nBo" the empty stretch
        // between the two break characters is skipped, leaving "Ann" and "Bo".
        const std::size_t end = std::min(text->find_first_of("\r\n", start), text->size());
        if (end > start) botNames->push_back(text->substr(start, end - start));
        start = end + 1;
    }
}

std::string GetRandomBotName() {
    if (botNames->empty()) return {};
    const bool isPlain = Chance(kPlainNamePercent);
    const std::string& first = engine::Random().Pick(*botNames);
    std::string name = isPlain ? std::string(Prefix(first, kLongestName)) : BlendWithAnother(first);
    // "Al" gets one digit. The padding also ensures that front() below has a character to work on.
    AppendDigits(name, kShortestName - Length(name), 0);
    name.front() = static_cast<char>(std::toupper(static_cast<unsigned char>(name.front())));
    return name;
}

std::string Reverse(std::string_view text) {
    std::string reversed;
    std::size_t end = text.size();
    for (std::size_t start = end; start-- > 0;) {
        // Bytes inside a character are passed over until its first byte turns up; the whole
        // character is then copied with its bytes in order.
        if (!StartsCharacter(text[start])) continue;
        reversed += text.substr(start, end - start);
        end = start;
    }
    return reversed;
}

}  // namespace Vornic::Utility::GenericUtilities::BotManager

// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/adult/AdultPin.h"

#include "core/words/Wording.h"

#include <algorithm>
#include <charconv>

namespace {

// The scheme name and both lengths are checked when a stored PIN is read back. Changing one of
// them makes the PINs already stored match nothing.
constexpr std::string_view scheme = "pbkdf2-sha256";
constexpr std::size_t saltBytes = 16;
constexpr std::size_t hashBytes = 32;
// A stored text asking for more rounds than this was not written by Numbrio: it would hang the
// window for minutes at every check, so it matches nothing instead.
constexpr std::uint32_t mostIterations = 20'000'000;

// Writes two digits for each byte, high half first and with leading zeros, as fromHex needs: 10
// becomes "0a".
std::string hex(std::span<const std::uint8_t> bytes)
{
    constexpr std::string_view digits = "0123456789abcdef";
    std::string text;
    text.reserve(bytes.size() * 2);
    for (const std::uint8_t byte : bytes) {
        text += digits[byte >> 4];
        text += digits[byte & 0x0f];
    }
    return text;
}

// Accepts exactly `length` bytes of hex and nothing shorter or longer, so the caller can rely on
// the size of the result.
std::optional<std::vector<std::uint8_t>> fromHex(std::string_view text, std::size_t length)
{
    if (text.size() != length * 2)
        return std::nullopt;
    std::vector<std::uint8_t> bytes(length);
    for (std::size_t i = 0; i < length; ++i) {
        const char* pair = text.data() + i * 2;
        const auto [end, error] = std::from_chars(pair, pair + 2, bytes[i], 16);
        // The number parser stops quietly at the first character it cannot use, so "5g" would pass
        // as 5 without the test of the end.
        if (error != std::errc() || end != pair + 2)
            return std::nullopt;
    }
    return bytes;
}

struct StoredParts
{
    std::uint32_t iterations = 0;
    std::vector<std::uint8_t> salt;
    std::vector<std::uint8_t> hash;
};

// Takes apart the text storedPin writes: scheme, rounds, salt and hash with $ between them. Any
// departure from that form gives nothing, and no partly filled result gets out.
std::optional<StoredParts> parts(std::string_view stored)
{
    std::vector<std::string_view> fields;
    for (std::size_t from = 0;;) {
        const std::size_t to = stored.find('$', from);
        // For the last field `to` is npos, and substr cuts the oversized length at the end of the
        // text.
        fields.push_back(stored.substr(from, to - from));
        if (to == std::string_view::npos)
            break;
        from = to + 1;
    }
    if (fields.size() != 4 || fields[0] != scheme)
        return std::nullopt;
    StoredParts found;
    const std::string_view rounds = fields[1];
    const auto [end, error] = std::from_chars(rounds.data(), rounds.data() + rounds.size(), found.iterations);
    // The test of the end refuses trailing characters, as in "1000x". It must stay beside the
    // error test, since the parser reports no error for them.
    if (error != std::errc() || end != rounds.data() + rounds.size() || found.iterations == 0 ||
        found.iterations > mostIterations)
        return std::nullopt;
    auto salt = fromHex(fields[2], saltBytes);
    auto hash = fromHex(fields[3], hashBytes);
    if (!salt || !hash)
        return std::nullopt;
    found.salt = std::move(*salt);
    found.hash = std::move(*hash);
    return found;
}

// Takes as long whichever byte differs, so the time of a refusal tells nothing of the hash.
bool sameBytes(std::span<const std::uint8_t> a, std::span<const std::uint8_t> b)
{
    if (a.size() != b.size())
        return false;
    std::uint8_t difference = 0;
    for (std::size_t i = 0; i < a.size(); ++i)
        difference |= static_cast<std::uint8_t>(a[i] ^ b[i]);
    return difference == 0;
}

} // namespace

// Counts characters, not value: "0042" is valid and differs from "42", so a PIN must stay text and
// never pass through a number.
bool isValidPin(std::string_view pin)
{
    return pin.size() >= 4 && pin.size() <= 8 &&
           std::all_of(pin.begin(), pin.end(), [](char c) { return c >= '0' && c <= '9'; });
}

std::string storedPin(std::string_view pin, std::uint32_t iterations, const KeyDerivation& derivation,
                      RandomBytes& random)
{
    // Each stored PIN gets a salt drawn for it, and the salt is kept in the text because
    // pinMatches needs it to derive the same hash.
    const std::vector<std::uint8_t> salt = random.bytes(saltBytes);
    const std::vector<std::uint8_t> hash = derivation.derive(pin, salt, iterations, hashBytes);
    // The rounds are written along, so PINs stored earlier can still be checked after the setting
    // changes. They must lie between 1 and mostIterations, or parts() refuses the text.
    return std::string(scheme) + '$' + std::to_string(iterations) + '$' + hex(salt) + '$' + hex(hash);
}

bool pinMatches(std::string_view pin, std::string_view stored, const KeyDerivation& derivation)
{
    const std::optional<StoredParts> found = parts(stored);
    if (!found)
        return false;
    // Derives with the salt and rounds of the stored text, not the current setting, and compares
    // the results.
    return sameBytes(derivation.derive(pin, found->salt, found->iterations, hashBytes), found->hash);
}

std::string waitText(std::chrono::seconds left, const Wording& wording)
{
    // From one minute up the wait is told in minutes, rounded up: 61 seconds reads as 2 minutes
    // and 59 as 59 seconds.
    const std::string time =
        left >= std::chrono::minutes(1)
            ? wording.counted(Words::Minutes, std::chrono::ceil<std::chrono::minutes>(left).count())
            : wording.counted(Words::Seconds, left.count());
    return fill(wording.text(Words::PinWait), {time});
}

PinGate::PinGate(PinStore& store, const KeyDerivation& derivation, RandomBytes& random, const Clock& clock,
                 std::uint32_t iterations)
    : m_store(store)
    , m_derivation(derivation)
    , m_random(random)
    , m_clock(clock)
    , m_iterations(iterations)
{}

bool PinGate::isSet() const
{
    // Any stored text counts as a PIN, even one that parts() cannot read.
    return m_store.load().has_value();
}

// Only reports: a wait that has run out reads as none, but its end time stays set until check()
// clears it.
std::optional<std::chrono::seconds> PinGate::waitLeft() const
{
    if (!m_shutUntil)
        return std::nullopt;
    const Span left = *m_shutUntil - m_clock.now();
    if (left <= Span::zero())
        return std::nullopt;
    // Rounded up, so the last fraction of a second still shows as 1 and not as 0.
    return std::chrono::ceil<std::chrono::seconds>(left);
}

// The one place where tries are counted; change() and clear() come through here too, so wrong PINs
// given to any of the three add up.
PinAnswer PinGate::check(std::string_view pin)
{
    const std::optional<std::string> stored = m_store.load();
    if (!stored)
        return {PinVerdict::Accepted};
    // Comes before the comparison: during a wait even the right PIN is refused, and a try neither
    // counts nor lengthens the wait.
    if (const auto wait = waitLeft())
        return {PinVerdict::MustWait, *wait};
    if (m_shutUntil) { // the wait is over: five more tries
        // Without a fresh count, the first wrong PIN after a wait would start the next one at
        // once.
        m_shutUntil.reset();
        m_wrongInARow = 0;
    }
    if (pinMatches(pin, *stored, m_derivation)) {
        m_wrongInARow = 0;
        return {PinVerdict::Accepted};
    }
    // The wrong try that reaches the limit is answered with the wait itself, not with Wrong.
    if (++m_wrongInARow < triesBeforeWait)
        return {PinVerdict::Wrong};
    m_shutUntil = m_clock.now() + waitAfterTries;
    return {PinVerdict::MustWait, waitAfterTries};
}

// Does not ask for the old PIN, so each caller has to settle first that it may be replaced: set()
// through isSet(), change() through check().
PinAnswer PinGate::save(std::string_view newPin)
{
    if (!isValidPin(newPin))
        return {PinVerdict::NotAllowed};
    if (!m_store.save(storedPin(newPin, m_iterations, m_derivation, m_random)))
        return {PinVerdict::NotSaved};
    return {PinVerdict::Accepted};
}

PinAnswer PinGate::set(std::string_view newPin)
{
    // Only for a first PIN; one that exists is replaced through change(), which asks for it.
    if (isSet())
        return {PinVerdict::NotAllowed};
    return save(newPin);
}

PinAnswer PinGate::change(std::string_view pin, std::string_view newPin)
{
    // Tested before the old PIN, so an unusable new one does not cost a try.
    if (!isValidPin(newPin))
        return {PinVerdict::NotAllowed};
    // Handed back as it is, so the caller learns whether the PIN was wrong or how long to wait.
    if (const PinAnswer checked = check(pin); checked.verdict != PinVerdict::Accepted)
        return checked;
    return save(newPin);
}

PinAnswer PinGate::clear(std::string_view pin)
{
    if (const PinAnswer checked = check(pin); checked.verdict != PinVerdict::Accepted)
        return checked;
    // If the store cannot erase it, the PIN is reported as NotSaved although the one typed was
    // right.
    if (!m_store.erase())
        return {PinVerdict::NotSaved};
    return {PinVerdict::Accepted};
}

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/drill/Clock.h"

class Wording;

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// PBKDF2-HMAC-SHA256: `length` bytes derived from `secret` and `salt` in `iterations` rounds.
class KeyDerivation
{
public:
    virtual ~KeyDerivation() = default;
    virtual std::vector<std::uint8_t> derive(std::string_view secret, std::span<const std::uint8_t> salt,
                                             std::uint32_t iterations, std::size_t length) const = 0;
};

// Bytes no one can guess, for salts.
class RandomBytes
{
public:
    virtual ~RandomBytes() = default;
    virtual std::vector<std::uint8_t> bytes(std::size_t count) = 0;
};

// Where the stored PIN is kept: one named value in the user's own settings, so that deleting it
// (which needs the computer's account, not Numbrio) is how a forgotten PIN is reset.
class PinStore
{
public:
    virtual ~PinStore() = default;
    virtual std::optional<std::string> load() const = 0;
    virtual bool save(const std::string& stored) = 0;
    virtual bool erase() = 0;
};

// 4 to 8 ASCII digits.
bool isValidPin(std::string_view pin);

// The text a PIN is stored as: "pbkdf2-sha256$<iterations>$<salt hex>$<hash hex>", with a salt of
// 16 fresh random bytes and a hash of 32 bytes.
std::string storedPin(std::string_view pin, std::uint32_t iterations, const KeyDerivation& derivation,
                      RandomBytes& random);
// Whether `pin` is the one `stored` was made from, compared in constant time. A stored text that
// is not of that form matches nothing: the PIN stays set, and only deleting the setting resets it.
bool pinMatches(std::string_view pin, std::string_view stored, const KeyDerivation& derivation);

// How many rounds a stored PIN is made with: a check takes about a fifth of a second of a desktop
// processor's time, quick enough that an adult does not wait, slow enough that trying every PIN
// of four digits against a copied setting takes half an hour.
inline constexpr std::uint32_t pinIterations = 120'000;

enum class PinVerdict {
    Accepted,
    Wrong,
    MustWait,   // too many wrong PINs in a row: no check is made until the wait is over
    NotAllowed, // a new PIN that is not 4 to 8 digits
    NotSaved,   // the settings refused the change
};

struct PinAnswer
{
    PinVerdict verdict = PinVerdict::Wrong;
    std::chrono::seconds wait{}; // with MustWait: how long is left, rounded up
};

// The wait said to the adult: "Too many wrong PINs. Try again in 1 minute.", in whole minutes
// from a minute up, in seconds below one.
std::string waitText(std::chrono::seconds left, const Wording& wording);

// The adult's PIN: set, changed, cleared and checked. Five wrong PINs in a row shut every check
// for a minute, a right one forgets the wrong ones. The count lives as long as the program runs.
class PinGate
{
public:
    static constexpr int triesBeforeWait = 5;
    static constexpr std::chrono::minutes waitAfterTries{1};

    PinGate(PinStore& store, const KeyDerivation& derivation, RandomBytes& random, const Clock& clock,
            std::uint32_t iterations = pinIterations);

    bool isSet() const;
    PinAnswer check(std::string_view pin);
    // Only while no PIN is set.
    PinAnswer set(std::string_view newPin);
    PinAnswer change(std::string_view pin, std::string_view newPin);
    PinAnswer clear(std::string_view pin);

private:
    std::optional<std::chrono::seconds> waitLeft() const;
    PinAnswer save(std::string_view newPin);

    PinStore& m_store;
    const KeyDerivation& m_derivation;
    RandomBytes& m_random;
    const Clock& m_clock;
    std::uint32_t m_iterations;
    int m_wrongInARow = 0;
    std::optional<Moment> m_shutUntil;
};

// SPDX-License-Identifier: GPL-3.0-or-later
#include "fakes/CoreFakes.h"
#include "fakes/PinFakes.h"

#include "core/adult/AdultPin.h"
#include "core/words/Wording.h"

#include <gtest/gtest.h>

#include <regex>

using namespace std::chrono_literals;

TEST(AdultPin, aPinIsFourToEightAsciiDigits)
{
    // The fullwidth text is 12 bytes and fails by length too. The Arabic-Indic one is 8 bytes, a
    // length that is allowed, so only a check for ASCII digits turns it down.
    const struct
    {
        const char* pin;
        bool valid;
    } cases[] = {
        {"1234", true},
        {"0000", true},
        {"12345678", true},
        {"123", false},
        {"123456789", false},
        {"", false},
        {"12a4", false},
        {" 1234", false},
        {"12 34", false},
        {"-1234", false},
        {"\xef\xbc\x91\xef\xbc\x92\xef\xbc\x93\xef\xbc\x94", false}, // fullwidth digits
        {"\xd9\xa1\xd9\xa2\xd9\xa3\xd9\xa4", false},                 // Arabic-Indic digits: 8 bytes
    };
    for (const auto& c : cases)
        EXPECT_EQ(isValidPin(c.pin), c.valid) << '"' << c.pin << '"';
    // The length is given because a plain C string would end at the zero byte and read as the
    // valid "1234".
    EXPECT_FALSE(isValidPin(std::string_view("1234\0", 5))) << "a zero byte is no digit";
}

TEST(AdultPin, isStoredAsItsSaltedHash_withAFreshSaltEachTime)
{
    FakeKeyDerivation derivation;
    CountingRandomBytes random;
    const std::string stored = storedPin("2468", 7, derivation, random);
    // Four fields parted by '$': scheme, rounds, 16 salt bytes as 32 hex digits, 32 hash bytes as
    // 64.
    EXPECT_TRUE(std::regex_match(stored, std::regex(R"(pbkdf2-sha256\$7\$[0-9a-f]{32}\$[0-9a-f]{64})"))) << stored;
    EXPECT_EQ(stored.find("2468"), std::string::npos);
    // "pbkdf2-sha256$7$" is 13 + 1 + 1 + 1 = 16 characters, so the salt starts at index 16.
    EXPECT_EQ(stored.substr(16, 32), "0102030405060708090a0b0c0d0e0f10") << "the random bytes are the salt";
    EXPECT_EQ(derivation.lastIterations, 7u);

    // The same random source goes on from where it was, so this salt differs from the first. Both
    // texts must still match the PIN, which shows that the check takes the salt from the text.
    const std::string again = storedPin("2468", 7, derivation, random);
    EXPECT_NE(again, stored) << "the same PIN twice is stored differently";
    for (const std::string& text : {stored, again}) {
        EXPECT_TRUE(pinMatches("2468", text, derivation));
        EXPECT_FALSE(pinMatches("2469", text, derivation));
        EXPECT_FALSE(pinMatches("24680", text, derivation));
    }
}

TEST(AdultPin, aStoredTextChangedInAnyPartMatchesNothing)
{
    FakeKeyDerivation derivation;
    CountingRandomBytes random;
    const std::string stored = storedPin("2468", 7, derivation, random);
    // Without this, a check that refused everything would pass all the cases below.
    ASSERT_TRUE(pinMatches("2468", stored, derivation));
    const std::size_t hash = stored.rfind('$') + 1;
    // Changes one character of a copy, so each case starts from the good text. Index 14 is the
    // rounds digit, 16 the first salt digit and hash - 1 the last '$'. The hash cases pick "1" or
    // "0" by what stands there, so that the text really changes.
    const auto with = [&stored](std::size_t at, const std::string& text) {
        std::string changed = stored;
        return changed.replace(at, 1, text);
    };
    const struct
    {
        std::string text;
        const char* what;
    } cases[] = {
        {with(hash, stored[hash] == '0' ? "1" : "0"), "a digit of the hash"},
        {with(stored.size() - 1, stored.back() == '0' ? "1" : "0"), "the hash's last digit"},
        {with(16, "f"), "a digit of the salt"},
        {with(14, "8"), "the rounds"},
        {with(0, "q"), "the scheme"},
        {stored.substr(0, stored.size() - 2), "a hash a byte short"},
        {stored + "00", "a hash a byte long"},
        {stored + "$", "a fifth field"},
        {with(hash - 1, ":"), "three fields"},
        {with(hash, "g"), "no hex digit"},
        {"pbkdf2-sha256$0$" + stored.substr(16), "no rounds"},
        {"pbkdf2-sha256$-7$" + stored.substr(16), "rounds below zero"},
        {"pbkdf2-sha256$99999999999$" + stored.substr(16), "more rounds than a number holds"},
        {"pbkdf2-sha256$4000000000$" + stored.substr(16), "more rounds than a check can wait for"},
        {"", "nothing"},
        {"2468", "the PIN itself"},
    };
    for (const auto& c : cases)
        EXPECT_FALSE(pinMatches("2468", c.text, derivation)) << c.what << ": " << c.text;
    // The case that turns 7 into 8 is still well formed and may be derived with 8 rounds, hence
    // the bound of 8 and not 7.
    EXPECT_LE(derivation.lastIterations, 8u) << "no text asked for billions of rounds";
}

// Minutes are rounded up, so nobody is told to come back too soon: 61 seconds are said as 2
// minutes. One minute and one second take the singular.
TEST(AdultPin, theWaitIsSaidInMinutesFromAMinuteUpAndInSecondsBelow)
{
    const struct
    {
        std::chrono::seconds left;
        const char* said;
    } cases[] = {
        {60s, "Too many wrong PINs. Try again in 1 minute."},
        {59s, "Too many wrong PINs. Try again in 59 seconds."},
        {1s, "Too many wrong PINs. Try again in 1 second."},
        {61s, "Too many wrong PINs. Try again in 2 minutes."},
    };
    for (const auto& c : cases)
        EXPECT_EQ(waitText(c.left, englishWording()), c.said);
}

class Gate : public testing::Test
{
protected:
    // Returns the answer to the last try only. "0000" is a well-formed PIN that no test here sets,
    // so it is refused for being wrong and not for its form.
    PinAnswer typeWrong(int times)
    {
        PinAnswer answer;
        for (int i = 0; i < times; ++i)
            answer = gate.check("0000");
        return answer;
    }

    // Members are built in the order they are declared: the store and the fakes must stay above
    // the gate, which is built from them.
    MemoryPinStore store;
    FakeKeyDerivation derivation;
    CountingRandomBytes random;
    FakeClock clock;
    PinGate gate{store, derivation, random, clock, 3};
};

TEST_F(Gate, withoutAPinEveryCheckPasses_andAPinIsSetOnlyOnce)
{
    EXPECT_FALSE(gate.isSet());
    EXPECT_EQ(gate.check("").verdict, PinVerdict::Accepted);
    EXPECT_EQ(gate.set("123").verdict, PinVerdict::NotAllowed);
    EXPECT_EQ(gate.set("12345a").verdict, PinVerdict::NotAllowed);
    // A refused PIN must leave the store empty, or the gate would count as set.
    EXPECT_FALSE(store.stored);
    EXPECT_EQ(gate.set("1357").verdict, PinVerdict::Accepted);
    ASSERT_TRUE(store.stored);
    EXPECT_TRUE(gate.isSet());
    EXPECT_EQ(store.stored->find("1357"), std::string::npos) << "never the PIN itself";
    EXPECT_EQ(gate.set("2468").verdict, PinVerdict::NotAllowed) << "a set PIN is changed, knowing it";
    EXPECT_EQ(gate.check("1357").verdict, PinVerdict::Accepted);
    // The refused second set() has not replaced the first PIN.
    EXPECT_EQ(gate.check("2468").verdict, PinVerdict::Wrong);
}

TEST_F(Gate, changingOrClearingAPinNeedsIt)
{
    ASSERT_EQ(gate.set("1357").verdict, PinVerdict::Accepted);
    // The two refusals differ: here the old PIN is wrong, while on the next line it is right but
    // the new one has only two digits.
    EXPECT_EQ(gate.change("9999", "2468").verdict, PinVerdict::Wrong);
    EXPECT_EQ(gate.change("1357", "24").verdict, PinVerdict::NotAllowed);
    EXPECT_EQ(gate.check("1357").verdict, PinVerdict::Accepted) << "neither changed it";
    EXPECT_EQ(gate.change("1357", "24680").verdict, PinVerdict::Accepted);
    EXPECT_EQ(gate.check("1357").verdict, PinVerdict::Wrong);
    EXPECT_EQ(gate.check("24680").verdict, PinVerdict::Accepted);

    // After the change the first PIN no longer clears anything, and the failed try leaves the gate
    // set.
    EXPECT_EQ(gate.clear("1357").verdict, PinVerdict::Wrong);
    EXPECT_TRUE(gate.isSet());
    EXPECT_EQ(gate.clear("24680").verdict, PinVerdict::Accepted);
    EXPECT_FALSE(gate.isSet());
    EXPECT_FALSE(store.stored);
}

TEST_F(Gate, aSettingThatRefusesTheChangeIsSaidAndTheOldPinHolds)
{
    ASSERT_EQ(gate.set("1357").verdict, PinVerdict::Accepted);
    store.refuses = true;
    EXPECT_EQ(gate.change("1357", "2468").verdict, PinVerdict::NotSaved);
    EXPECT_EQ(gate.clear("1357").verdict, PinVerdict::NotSaved);
    // A change that could not be stored must not take effect in the gate either, or the PIN would
    // differ from the stored one.
    EXPECT_EQ(gate.check("1357").verdict, PinVerdict::Accepted);
    // The store is emptied directly, since clear() is refused. With no PIN there, set() gets past
    // its "already set" refusal and meets the failing store.
    store.stored.reset();
    EXPECT_EQ(gate.set("2468").verdict, PinVerdict::NotSaved);
}

TEST_F(Gate, fiveWrongPinsInARowShutEveryCheckForAMinute_sayingHowLongIsLeft)
{
    ASSERT_EQ(gate.set("1357").verdict, PinVerdict::Accepted);
    EXPECT_EQ(typeWrong(4).verdict, PinVerdict::Wrong);
    EXPECT_EQ(gate.check("1357").verdict, PinVerdict::Accepted) << "a right PIN forgets the wrong ones";
    // Eight wrong PINs so far but never five in a row: the right one between them started the
    // count again.
    EXPECT_EQ(typeWrong(4).verdict, PinVerdict::Wrong);

    // The fifth wrong PIN itself is answered with the wait, not only the check after it.
    const PinAnswer fifth = typeWrong(1);
    EXPECT_EQ(fifth.verdict, PinVerdict::MustWait);
    EXPECT_EQ(fifth.wait, 60s);
    const int derivations = derivation.derivations;
    // What is left is rounded up to whole seconds: 20.5 s on, 39.5 s are left and 40 is said; at
    // 59.999 s one millisecond is left and 1 is said. So a shut gate does not say 0.
    const struct
    {
        std::chrono::milliseconds later;
        std::chrono::seconds left;
    } waits[] = {{0ms, 60s}, {20'500ms, 40s}, {59'000ms, 1s}, {59'999ms, 1s}};
    const Moment shut = clock.moment;
    for (const auto& wait : waits) {
        // Set from the moment of shutting, not added up, so each case stands by itself.
        clock.moment = shut + wait.later;
        const PinAnswer right = gate.check("1357");
        EXPECT_EQ(right.verdict, PinVerdict::MustWait) << "even the right PIN, " << wait.later.count() << " ms on";
        EXPECT_EQ(right.wait, wait.left) << wait.later.count() << " ms on";
    }
    EXPECT_EQ(gate.change("1357", "2468").verdict, PinVerdict::MustWait);
    EXPECT_EQ(gate.clear("1357").verdict, PinVerdict::MustWait);
    EXPECT_EQ(derivation.derivations, derivations) << "no PIN is even tried while shut";

    // Exactly 60 s after the fifth wrong PIN the gate is open again. The checks made meanwhile
    // have not lengthened the wait.
    clock.moment = shut + 60s;
    EXPECT_EQ(gate.check("1357").verdict, PinVerdict::Accepted);
}

TEST_F(Gate, afterTheWaitAGuesserHasFiveTriesAgain)
{
    ASSERT_EQ(gate.set("1357").verdict, PinVerdict::Accepted);
    ASSERT_EQ(typeWrong(5).verdict, PinVerdict::MustWait);
    clock.moment += 61s;
    // The count starts from nothing after the wait. Had the five old tries been kept, the first
    // wrong PIN here would shut the gate again.
    EXPECT_EQ(typeWrong(4).verdict, PinVerdict::Wrong);
    EXPECT_EQ(typeWrong(1).verdict, PinVerdict::MustWait);
    EXPECT_EQ(gate.check("1357").verdict, PinVerdict::MustWait);
}

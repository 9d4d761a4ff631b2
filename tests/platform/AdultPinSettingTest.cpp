// SPDX-License-Identifier: GPL-3.0-or-later
#include "fakes/CoreFakes.h"

#include "core/adult/AdultPin.h"
#include "platform/PinHashing.h"
#include "platform/PinSetting.h"

#include <QDir>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <string>

using namespace Qt::Literals::StringLiterals;

namespace {

std::vector<std::uint8_t> bytes(std::string_view text)
{
    return {text.begin(), text.end()};
}

std::string hex(const std::vector<std::uint8_t>& key)
{
    return QByteArray(reinterpret_cast<const char*>(key.data()), static_cast<qsizetype>(key.size()))
        .toHex()
        .toStdString();
}

} // namespace

// The two vectors of PBKDF2-HMAC-SHA256 published with scrypt (RFC 7914, section 11), two blocks
// each; and any shorter key is the start of the longer one.
TEST(PinHashing, derivesTheKeysOfThePublishedVectors)
{
    const struct
    {
        const char* password;
        const char* salt;
        std::uint32_t iterations;
        const char* key;
    } vectors[] = {
        {"passwd", "salt", 1,
         "55ac046e56e3089fec1691c22544b605f94185216dde0465e68b9d57c20dacbc"
         "49ca9cccf179b645991664b39d77ef317c71b845b1e30bd509112041d3a19783"},
        {"Password", "NaCl", 80000,
         "4ddcd8f60b98be21830cee5ef22701f9641a4418d04c0414aeff08876b34ab56"
         "a1d425a1225833549adb841b51c9b3176a272bdebba1d078478f62b397f33c8d"},
    };
    const QtKeyDerivation derivation;
    for (const auto& v : vectors) {
        EXPECT_EQ(hex(derivation.derive(v.password, bytes(v.salt), v.iterations, 64)), v.key) << v.password;
        EXPECT_EQ(hex(derivation.derive(v.password, bytes(v.salt), v.iterations, 20)), std::string(v.key, 40))
            << v.password;
    }
}

// A text in the stored form made by another PBKDF2 (Python's hashlib) from "482916", 1000 rounds
// and the salt 00 01 ... 0f: the form is the common one, readable and writable by other tools.
TEST(PinHashing, takesAStoredPinMadeElsewhere_andNoOtherPin)
{
    const std::string stored = "pbkdf2-sha256$1000$000102030405060708090a0b0c0d0e0f$"
                               "19e7c23c03d6d00793e4948c5290ffc01c3b6c09b5d7c5e226a6773291ef776d";
    const QtKeyDerivation derivation;
    EXPECT_TRUE(pinMatches("482916", stored, derivation));
    for (const char* other : {"482917", "48291", "4829160", "0482916", ""})
        EXPECT_FALSE(pinMatches(other, stored, derivation)) << other;
}

TEST(PinHashing, systemSaltsDiffer)
{
    SystemRandomBytes random;
    const std::vector<std::uint8_t> first = random.bytes(16);
    EXPECT_EQ(first.size(), 16u);
    EXPECT_NE(first, random.bytes(16)) << "two salts alike: one chance in 2^128";
}

class PinSetting : public testing::Test
{
protected:
    QString iniFile() const { return dir.filePath(u"Numbrio.conf"_s); }

    QTemporaryDir dir;
    QtKeyDerivation derivation;
    SystemRandomBytes random;
    FakeClock clock;
};

// The setting holds the hash under its one name; a gate of another run, reading the same file,
// takes the PIN; deleting that one value resets it.
TEST_F(PinSetting, keepsTheHashUnderOneNameThatResetsThePinWhenDeleted)
{
    SettingsPinStore store(iniFile());
    PinGate gate(store, derivation, random, clock, 1000);
    EXPECT_FALSE(gate.isSet());
    ASSERT_EQ(gate.set("482916").verdict, PinVerdict::Accepted);

    QFile file(iniFile());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray written = file.readAll();
    file.close();
    EXPECT_TRUE(written.contains("AdultPin=pbkdf2-sha256$1000$")) << written.toStdString();
    EXPECT_FALSE(written.contains("482916")) << "never the PIN itself";

    SettingsPinStore again(iniFile());
    PinGate nextRun(again, derivation, random, clock, 1000);
    EXPECT_EQ(nextRun.check("482916").verdict, PinVerdict::Accepted);
    EXPECT_EQ(nextRun.check("482917").verdict, PinVerdict::Wrong);

    {
        QSettings byHand(iniFile(), QSettings::IniFormat);
        byHand.remove(u"AdultPin"_s);
    }
    EXPECT_FALSE(nextRun.isSet()) << "deleted while the program runs";
    EXPECT_EQ(nextRun.check("").verdict, PinVerdict::Accepted);
}

TEST_F(PinSetting, anEmptyValueIsNoPin_andASettingThatCannotBeWrittenSaysSo)
{
    {
        QSettings byHand(iniFile(), QSettings::IniFormat);
        byHand.setValue(u"AdultPin"_s, QString());
    }
    SettingsPinStore store(iniFile());
    EXPECT_FALSE(store.load());

    // A folder that cannot be made, even by an administrator: its parent is a file.
    QFile blocker(dir.filePath(u"file"_s));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    SettingsPinStore unwritable(dir.filePath(u"file/Numbrio.conf"_s));
    EXPECT_FALSE(unwritable.save("pbkdf2-sha256$1$00$00"));
    EXPECT_FALSE(unwritable.load());
}

// Where the README tells a parent to delete the PIN.
TEST(UserSettings, areNumbriosOwnInTheUsersConfigurationOrRegistry)
{
    const QString where = userSettings()->fileName();
    EXPECT_TRUE(where.endsWith(u"/Numbrio/Numbrio.conf"_s) ||
                where.endsWith(u"\\HKEY_CURRENT_USER\\Software\\Numbrio\\Numbrio"_s))
        << where.toStdString();
}

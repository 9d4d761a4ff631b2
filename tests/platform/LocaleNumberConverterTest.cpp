// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/LocaleNumberConverter.h"

#include <gtest/gtest.h>

#include <string>

// Checks how typed text becomes an optional double, from two directions. The Typed rows pair a
// locale and a text with the number expected, or with nullopt where the text must be refused, and
// the parameterized test builds a fresh converter for each row. The last test needs no table:
// QLocale writes a number in its own style and the converter must read that same number back.
struct Typed
{
    const char* locale;
    std::string text;
    std::optional<double> number;
};

// GoogleTest finds this by argument-dependent lookup when it prints a parameter. Only the first 12
// bytes are shown, so the row of 10,000 sevens stays readable.
void PrintTo(const Typed& typed, std::ostream* out)
{
    *out << typed.locale << " " << testing::PrintToString(typed.text.substr(0, 12));
}

class LocaleNumbers : public testing::TestWithParam<Typed>
{
};

TEST_P(LocaleNumbers, readWhatTheChildTyped)
{
    const LocaleNumberConverter converter{QLocale(QString::fromLatin1(GetParam().locale))};
    // Two optionals are compared, so a refused text must give no value at all: a converter that
    // answered 0 for "abc" would fail here.
    EXPECT_EQ(converter.toNumber(GetParam().text), GetParam().number);
}

INSTANTIATE_TEST_SUITE_P(
    TypedTexts, LocaleNumbers,
    testing::Values(Typed{"en_US", "6", 6.0}, Typed{"en_US", " 6", 6.0}, Typed{"en_US", "6  ", 6.0},
                    Typed{"en_US", "6.0", 6.0}, Typed{"en_US", "-6", -6.0}, Typed{"en_US", "+6", 6.0},
                    Typed{"de_DE", "6,0", 6.0}, Typed{"de_DE", "6.5", std::nullopt},
                    Typed{"en_US", "", std::nullopt}, Typed{"en_US", "   ", std::nullopt},
                    Typed{"en_US", "abc", std::nullopt}, Typed{"en_US", "--6", std::nullopt},
                    Typed{"en_US", "1e999", std::nullopt}, Typed{"en_US", "inf", std::nullopt},
                    Typed{"en_US", "nan", std::nullopt}, Typed{"en_US", "6\t\x01", std::nullopt},
                    Typed{"en_US", std::string(10'000, '7'), std::nullopt},
                    Typed{"en_US", "\xd9\xa6", std::nullopt} /* Arabic-Indic six, outside its locale */,
                    Typed{"ar_EG", "\xd9\xa6", 6.0}, Typed{"en_US", "\xff\xfe", std::nullopt},
                    // Signed numbers as these locales write them, a direction mark before the sign.
                    Typed{"ar_EG", "\xd8\x9c-\xd9\xa3", -3.0}, Typed{"ar_EG", "\xd8\x9c+\xd9\xa3", 3.0},
                    Typed{"fa_IR", "\xe2\x80\x8e\xe2\x88\x92\xdb\xb3", -3.0},
                    Typed{"he_IL", "\xe2\x80\x8e-3", -3.0}));

TEST(LocaleNumbers, readBackEveryLocalesOwnWritingOfANumber)
{
    for (const char* name : {"en_US", "de_DE", "fr_FR", "ar_EG", "fa_IR", "he_IL", "hi_IN", "zh_CN", "ru_RU"}) {
        const QLocale locale{QString::fromLatin1(name)};
        const LocaleNumberConverter converter{locale};
        // toString() keeps six significant digits by default, so these short numbers come back
        // exactly and can be compared with ==. A longer number added here could be rounded in the
        // writing.
        for (const double number : {-144.0, -3.0, 0.0, 7.0, 12.5, 380.0})
            EXPECT_EQ(converter.toNumber(locale.toString(number).toStdString()), number) << name << " " << number;
    }
}

#include "platform/LocaleNumberConverter.h"

#include <gtest/gtest.h>

#include <string>

struct Typed
{
    const char* locale;
    std::string text;
    std::optional<double> number;
};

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
                    Typed{"ar_EG", "\xd9\xa6", 6.0}, Typed{"en_US", "\xff\xfe", std::nullopt}));

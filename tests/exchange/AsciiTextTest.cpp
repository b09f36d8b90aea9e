#include "exchange/AsciiText.h"

#include <gtest/gtest.h>

namespace {

struct AsciiCase {
    const char* in;
    const char* out;
    bool lossy;
};

TEST(AsciiText, TransliteratesJoinsLinesAndMarksWhatIsLost) {
    const AsciiCase cases[] = {
        {"Zażółć gęślą jaźń", "Zazolc gesla jazn", false},
        {"ŻÓŁW ĄĘĆŃŚŹ", "ZOLW AECNSZ", false},
        {"GEOTECHNIKA MAŁOPOLSKA\r\nul. Zakopiańska 112",
         "GEOTECHNIKA MALOPOLSKA; ul. Zakopianska 112", false},
        {"  a \n\n\r b\t c  ", "a; b  c", false},
        {"Badanie zakończono.\r\nNumer: 7", "Badanie zakonczono. Numer: 7", false},
        {"kąt 90°, „cytat” – koniec…", "kat 90deg, \"cytat\" - koniec...", false},
        {"Příliš žluťoučký kůň", "Prilis zlutoucky kun", false},
        {"τ = 42 kPa", "tau = 42 kPa", false},
        {"\xC2\xA0", "", false},
        {"日本", "??", true},
        {"bad \xFF byte", "bad ? byte", true},
        {"cut \xC5", "cut ?", true},
        {"", "", false},
    };
    for (const AsciiCase& c : cases) {
        const AsciiText a = ToAsciiLine(c.in);
        EXPECT_EQ(a.text, c.out) << c.in;
        EXPECT_EQ(a.lossy, c.lossy) << c.in;
        for (char ch : a.text)
            EXPECT_TRUE(static_cast<unsigned char>(ch) >= 0x20 &&
                        static_cast<unsigned char>(ch) < 0x7F)
                << c.in;
    }
}

} // namespace

#include "einstellungen/Caldavkontoablage.h"

#include <gtest/gtest.h>

#include "doubles/SpeicherRegistry.h"
#include "methoden/Fehler.h"

namespace kalvora {
namespace {

const std::string K = CaldavSchluessel;

TEST(Caldavkontoablage, OhneWerteIstNichtsEingerichtetUndAllesAus) {
    SpeicherRegistry reg;
    Caldavkonto k;
    k.tagesfarben = true;
    k.minuten = 5;
    CaldavkontoLaden(reg, k);
    EXPECT_EQ(k, Caldavkonto{});
    EXPECT_FALSE(k.Eingerichtet());
    EXPECT_FALSE(k.tagesfarben || k.tagesinfo || k.geburtstage || k.nachSpeichern);
    EXPECT_EQ(k.minuten, 0);
    EXPECT_EQ(reg.Schreibvorgaenge(), 0);
}

TEST(Caldavkontoablage, SpeichernUndLadenGebenDasKontoZurueckOhnePasswortwert) {
    SpeicherRegistry reg;
    Caldavkonto k;
    k.server = "https://dav.example.org/";
    k.benutzer = "jörg";
    k.kalenderUrl = "https://dav.example.org/jörg/privat/";
    k.kalenderName = "Privat & Familie";
    k.geburtstage = true;
    k.minuten = 15;
    k.nachSpeichern = true;
    CaldavkontoSpeichern(reg, k);
    EXPECT_EQ(reg.Wertnamen(K),
              (std::vector<std::string>{"Benutzer", "Geburtstage", "Kalender", "Kalendername",
                                        "Minuten", "NachSpeichern", "Server", "Tagesfarben",
                                        "Tagesinfo"}));
    Caldavkonto zurueck;
    CaldavkontoLaden(reg, zurueck);
    EXPECT_EQ(zurueck, k);
    EXPECT_TRUE(zurueck.Eingerichtet());
}

TEST(Caldavkontoablage, IntervallAusserhalbWirdBegrenztFalscherTypStoppt) {
    SpeicherRegistry reg;
    reg.Schreiben(K, "Minuten", int32_t{-3});
    Caldavkonto k;
    CaldavkontoLaden(reg, k);
    EXPECT_EQ(k.minuten, 0);
    reg.Schreiben(K, "Minuten", int32_t{100000});
    CaldavkontoLaden(reg, k);
    EXPECT_EQ(k.minuten, GroessteSyncminuten);
    reg.Schreiben(K, "Tagesinfo", std::string("vielleicht"));
    EXPECT_THROW(CaldavkontoLaden(reg, k), KalvoraFehler);
}

TEST(Caldavkontoablage, GeheimnisnameTrenntBenutzerUndServer) {
    Caldavkonto a, b, c;
    a.server = b.server = "https://dav.example.org/";
    c.server = "https://andere.example.org/";
    a.benutzer = c.benutzer = "anna";
    b.benutzer = "bert";
    EXPECT_NE(a.Geheimnisname(), b.Geheimnisname());
    EXPECT_NE(a.Geheimnisname(), c.Geheimnisname());
    EXPECT_EQ(a.Geheimnisname(), "caldav:anna@https://dav.example.org/");
}

}  // namespace
}  // namespace kalvora

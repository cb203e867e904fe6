// The CalDAV client and caldav-kalender against real servers (Radicale and Xandikos), with
// python3-caldav as the independent second client and the proxy's faults.
#include <gtest/gtest.h>

#include <QCoreApplication>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>

#include "../cli/CliAufruf.h"
#include "Testserver.h"
#include "platform/qt/netz/QtHttp.h"
#include "platform/posix/AtomareDatei.h"
#include "sync/Caldavclient.h"
#include "sync/Kalenderabruf.h"
#include "sync/Syncstand.h"
#include "sync/Webadresse.h"

namespace kalvora {
namespace {

namespace fs = std::filesystem;
using testcaldav::Testserver;

const std::string kEreignis =
    "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//Kalvora//Test//DE\r\nBEGIN:VEVENT\r\n"
    "UID:kalvora-test-1\r\nDTSTAMP:20040101T000000Z\r\nDTSTART:20040105T100000\r\n"
    "DURATION:PT1H\r\nSUMMARY:Zahnarzt\r\nEND:VEVENT\r\nEND:VCALENDAR\r\n";

std::string MitTitel(const std::string& titel) {
    std::string s = kEreignis;
    s.replace(s.find("Zahnarzt"), 8, titel);
    return s;
}

class CaldavServer : public ::testing::TestWithParam<std::string> {
protected:
    void SetUp() override {
        // Where make deps has run (CI), a missing server is a fault, not a reason to skip.
        if (!testcaldav::ServerVorhanden(GetParam())) {
            if (std::getenv("CI")) FAIL() << GetParam() << " oder python3-caldav fehlt";
            GTEST_SKIP() << GetParam() << " oder python3-caldav fehlt (make deps)";
        }
        server_ = std::make_unique<Testserver>(GetParam());
        ordner_ = fs::temp_directory_path() /
                  ("kalvora-caldavtest-" + std::to_string(getpid()));
        fs::create_directories(ordner_);
    }
    void TearDown() override {
        server_.reset();
        std::error_code f;
        fs::remove_all(ordner_, f);
    }

    TCaldavClient Client(int zeitgrenzeMs = 20000) {
        return TCaldavClient(http_, {server_->Benutzer(), server_->Passwort()}, zeitgrenzeMs);
    }
    std::string KalenderAnlegen(const std::string& id, const std::string& name,
                                const std::string& farbe = "") {
        std::vector<std::string> w{id, name};
        if (!farbe.empty()) w.push_back(farbe);
        return server_->Fremdclient("kalender", server_->Url(), w);
    }
    // kalvora-cli caldav-kalender with the user and a password file, stdout and stderr.
    testcli::Ergebnis Kalenderliste(const std::string& url, bool fehler = false,
                                    const std::string& passwort = "") {
        std::string argumente = "caldav-kalender '" + url + "'";
        if (server_->MitAnmeldung()) {
            const auto datei = ordner_ / "passwort";
            std::ofstream(datei) << (passwort.empty() ? server_->Passwort() : passwort) << "\n";
            argumente += " --benutzer test --passwort-datei '" + datei.string() + "'";
        }
        return testcli::Ausfuehren(argumente, fehler);
    }

    QtHttp http_;
    std::unique_ptr<Testserver> server_;
    fs::path ordner_;
};

TEST_P(CaldavServer, FindetDieKalenderMitNamenUndFarbeVonJederAdresseAus) {
    const std::string familie = KalenderAnlegen("familie", "Familie Müller", "#FF8800FF");
    const std::string arbeit = KalenderAnlegen("arbeit", "Arbeit");
    auto client = Client();
    // From the bare server, the calendar home and the principal: the same calendars.
    for (const std::string& start : {server_->Url("/"), server_->Url(server_->Heim())}) {
        SCOPED_TRACE(start);
        const auto kalender = client.KalenderFinden(start);
        const auto finden = [&](const std::string& url) {
            return std::find_if(kalender.begin(), kalender.end(),
                                [&](const Kalenderinfo& k) { return k.url == url; });
        };
        ASSERT_NE(finden(familie), kalender.end());
        ASSERT_NE(finden(arbeit), kalender.end());
        EXPECT_EQ(finden(familie)->name, "Familie Müller");
        EXPECT_EQ(finden(familie)->farbe, "#FF8800FF");
        EXPECT_EQ(finden(arbeit)->name, "Arbeit");
        EXPECT_FALSE(finden(arbeit)->syncToken.empty());
    }
    // A path typed with its umlauts finds the calendar whose href encodes them.
    const std::string umlaute = KalenderAnlegen("Grüße", "Grüße");
    const auto gruesse = client.KalenderFinden(server_->Url(server_->Heim() + "Grüße/"));
    ASSERT_EQ(gruesse.size(), 1u);
    EXPECT_EQ(gruesse[0].name, "Grüße");
    EXPECT_TRUE(GleicheAdresse(gruesse[0].url, umlaute)) << gruesse[0].url << " " << umlaute;

    // One calendar's own URL gives that calendar alone.
    const auto einer = client.KalenderFinden(arbeit);
    ASSERT_EQ(einer.size(), 1u);
    EXPECT_EQ(einer[0].url, arbeit);

    const auto cli = Kalenderliste(server_->Url());
    EXPECT_EQ(cli.code, 0);
    const auto zeilen = testcli::Zeilen(cli.ausgabe);
    EXPECT_NE(std::find(zeilen.begin(), zeilen.end(), "Familie Müller\t" + familie),
              zeilen.end()) << cli.ausgabe;
    EXPECT_NE(std::find(zeilen.begin(), zeilen.end(), "Arbeit\t" + arbeit), zeilen.end());
}

TEST_P(CaldavServer, SchreibtNurMitPassenderBedingung) {
    const std::string kal = KalenderAnlegen("bedingt", "Bedingt");
    auto client = Client();
    const std::string url = kal + "kalvora-test-1.ics";

    std::string etag = client.Anlegen(url, kEreignis);
    // A second "new" item of the same name never replaces the first.
    try {
        client.Anlegen(url, MitTitel("Doppelt"));
        FAIL() << "If-None-Match: * ignoriert";
    } catch (const Serverfehler& f) {
        EXPECT_EQ(f.status(), 412);
        EXPECT_NE(std::string(f.what()).find("412"), std::string::npos);
    }
    const auto geholt = client.Holen(url);
    EXPECT_NE(geholt.inhalt.find("SUMMARY:Zahnarzt"), std::string::npos);
    if (etag.empty()) etag = geholt.etag;
    EXPECT_EQ(geholt.etag, etag);

    // The other client changes it: our old ETag no longer fits, its change stays.
    server_->Fremdclient("termin", kal, {"kalvora-test-1", "Fremd", "20040105T100000"});
    EXPECT_THROW(
        {
            try {
                client.Ersetzen(url, MitTitel("Ueberschrieben"), etag);
            } catch (const Serverfehler& f) {
                EXPECT_EQ(f.status(), 412);
                throw;
            }
        },
        Serverfehler);
    EXPECT_THROW(client.Loeschen(url, etag), Serverfehler);
    auto neu = client.Holen(url);
    EXPECT_NE(neu.inhalt.find("SUMMARY:Fremd"), std::string::npos);

    std::string etag2 = client.Ersetzen(url, MitTitel("Geändert"), neu.etag);
    if (etag2.empty()) etag2 = client.Holen(url).etag;
    EXPECT_NE(etag2, neu.etag);
    EXPECT_NE(client.Holen(url).inhalt.find("SUMMARY:Geändert"), std::string::npos);

    const auto stand = client.Auflisten(kal);
    ASSERT_EQ(stand.eintraege.size(), 1u);
    EXPECT_EQ(stand.eintraege[0].url, url);
    EXPECT_EQ(stand.eintraege[0].etag, etag2);

    EXPECT_TRUE(client.Loeschen(url, etag2));
    EXPECT_FALSE(client.Loeschen(url, etag2));
    EXPECT_TRUE(client.Auflisten(kal).eintraege.empty());
    EXPECT_EQ(server_->Fremdclient("uids", kal), "");
}

TEST_P(CaldavServer, AbgleichLiefertNurWasSichSeitDemTokenGeaendertHat) {
    const std::string kal = KalenderAnlegen("abgleich", "Abgleich");
    auto client = Client();
    const std::string a = server_->Fremdclient("termin", kal, {"a", "Eins", "20040105T100000"});
    const std::string b = server_->Fremdclient("termin", kal, {"b", "Zwei", "20040106T100000"});

    const auto erste = client.Abgleichen(kal, "");
    EXPECT_TRUE(erste.vollstaendig);
    ASSERT_FALSE(erste.syncToken.empty());
    ASSERT_EQ(erste.geaendert.size(), 2u);
    std::vector<std::string> urls{erste.geaendert[0].url, erste.geaendert[1].url};
    std::sort(urls.begin(), urls.end());
    EXPECT_EQ(urls, (std::vector<std::string>{a, b}));
    EXPECT_FALSE(erste.geaendert[0].etag.empty());

    // Nothing changed: nothing listed, and nothing was written.
    const int schreibend = client.SchreibendeAnfragen();
    const auto ruhig = client.Abgleichen(kal, erste.syncToken);
    EXPECT_FALSE(ruhig.vollstaendig);
    EXPECT_TRUE(ruhig.geaendert.empty());
    EXPECT_TRUE(ruhig.geloescht.empty());
    EXPECT_EQ(client.SchreibendeAnfragen(), schreibend);

    server_->Fremdclient("termin", kal, {"a", "Eins geändert", "20040105T110000"});
    server_->Fremdclient("loeschen", kal, {"b"});
    const std::string c = server_->Fremdclient("termin", kal, {"c", "Drei", "20040107T100000"});
    const auto zweite = client.Abgleichen(kal, ruhig.syncToken);
    EXPECT_FALSE(zweite.vollstaendig);
    std::vector<std::string> geaendert;
    for (const auto& e : zweite.geaendert) geaendert.push_back(e.url);
    std::sort(geaendert.begin(), geaendert.end());
    EXPECT_EQ(geaendert, (std::vector<std::string>{a, c}));
    EXPECT_EQ(zweite.geloescht, std::vector<std::string>{b});

    // A token the server never issued: the whole list again, marked as such.
    const auto fremd = client.Abgleichen(kal, "http://example.invalid/kein-token");
    EXPECT_TRUE(fremd.vollstaendig);
    EXPECT_EQ(fremd.geaendert.size(), 2u);
    EXPECT_TRUE(fremd.geloescht.empty());
}

TEST_P(CaldavServer, MeldetDieStoerungenDesServersAufDeutsch) {
    KalenderAnlegen("stoerung", "Störung");
    std::string herkunft = server_->Url();
    herkunft.pop_back();
    struct Fall {
        std::string stoerung;
        std::string meldung;
    };
    const std::vector<Fall> faelle{
        {"401", "Der Server antwortet 401 (nicht angemeldet)."},
        {"403", "Der Server antwortet 403 (Zugriff verweigert)."},
        {"404", "Der Server antwortet 404 (nicht gefunden)."},
        {"500", "Der Server antwortet 500 (interner Fehler des Servers)."},
        {"xml", "Die Antwort des Servers ist kein gültiges XML"},
        {"abbruch", "Keine Verbindung zum Server " + herkunft +
                        ": der Server hat die Verbindung ohne Antwort geschlossen."},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.stoerung);
        server_->Stoerung(f.stoerung);
        const auto e = Kalenderliste(server_->Url(), true);
        EXPECT_EQ(e.code, 1);
        EXPECT_NE(e.ausgabe.find(f.meldung), std::string::npos) << e.ausgabe;
        if (server_->MitAnmeldung()) {
            EXPECT_EQ(e.ausgabe.find(server_->Passwort()), std::string::npos);
        }
    }
    server_->Stoerung("durch");
    EXPECT_EQ(Kalenderliste(server_->Url()).code, 0);

    // A server that stops answering: the request ends at its limit.
    server_->Stoerung("zeit");
    auto kurz = Client(3000);
    const auto beginn = std::chrono::steady_clock::now();
    try {
        kurz.KalenderFinden(server_->Url());
        FAIL() << "keine Zeitgrenze";
    } catch (const Serverfehler& f) {
        EXPECT_EQ(f.status(), 0);
        EXPECT_NE(std::string(f.what()).find("keine Antwort innerhalb von 3 Sekunden"),
                  std::string::npos) << f.what();
    }
    EXPECT_LT(std::chrono::steady_clock::now() - beginn, std::chrono::seconds(10));

    // A write refused by its precondition carries its status for the caller to merge.
    server_->Stoerung("412", "PUT");
    auto client = Client();
    try {
        client.Anlegen(server_->Url(server_->Heim() + "stoerung/neu.ics"), kEreignis);
        FAIL() << "412 als Erfolg";
    } catch (const Serverfehler& f) {
        EXPECT_EQ(f.status(), 412);
    }
    server_->Stoerung("durch");
}

TEST_P(CaldavServer, AbrufHoltJedenTerminEinmalUndMerktSichDenStand) {
    const std::string kal = KalenderAnlegen("abruf", "Abruf");
    const std::string a =
        server_->Fremdclient("termin", kal, {"abruf-a", "Zahnarzt Müller", "20040105T100000"});
    const std::string b =
        server_->Fremdclient("termin", kal, {"abruf-b", "Elternabend", "20040106T193000"});
    auto client = Client();
    TKalender dok;
    IcsImportoptionen o;
    o.zeitzone = "Europe/Berlin";
    Syncstand stand{"/tmp/abruf.kvr", kal, server_->Benutzer(), {}, {}};

    // What the proxy saw of writing requests, counted independently of the client.
    const auto schreibende = [&] {
        std::istringstream z(server_->Zaehlen());
        int n = 0;
        for (std::string w; z >> w;)
            if (w.starts_with("PUT=") || w.starts_with("DELETE="))
                n += std::stoi(w.substr(w.find('=') + 1));
        return n;
    };
    const int vorher = schreibende();
    EXPECT_GE(vorher, 2);  // the other client's two events went through the proxy
    const Abrufergebnis erstes = KalenderAbrufen(client, kal, dok, o, stand);
    EXPECT_EQ(schreibende(), vorher);
    EXPECT_EQ(erstes.ressourcen, 2);
    EXPECT_EQ(erstes.import.importiert, 2);
    const auto& montag = dok.Terminliste(2004, 1, 5);
    ASSERT_EQ(montag.size(), 2u);
    EXPECT_EQ(montag[1].Beschreibung.str(), "Zahnarzt Müller");
    EXPECT_EQ(montag[1].Uhrzeit.str(), "10:00");
    ASSERT_EQ(dok.Terminliste(2004, 1, 6).size(), 2u);
    EXPECT_EQ(dok.Terminliste(2004, 1, 6)[1].Uhrzeit.str(), "19:30");
    EXPECT_EQ(client.SchreibendeAnfragen(), 0);

    ASSERT_EQ(stand.eintraege.size(), 2u);
    EXPECT_FALSE(stand.syncToken.empty());
    const auto* ea = stand.NachHref(a);
    ASSERT_NE(ea, nullptr);
    EXPECT_EQ(ea->uid, "abruf-a");
    EXPECT_EQ(ea->etag, client.Holen(a).etag);
    EXPECT_EQ(ea->hash, Inhaltshash(client.Holen(a).inhalt));
    ASSERT_NE(stand.NachUid("abruf-b"), nullptr);
    EXPECT_EQ(stand.NachUid("abruf-b")->href, b);

    // The state survives its file; a second download doubles nothing.
    const std::string pfad = (ordner_ / "stand" / "abruf.stand").string();
    SyncstandSpeichern(pfad, stand, DateiAtomarSchreiben);
    Syncstand wieder = SyncstandLaden(pfad, stand.kalenderdatei, kal, server_->Benutzer());
    EXPECT_EQ(wieder, stand);
    const Abrufergebnis zweites = KalenderAbrufen(client, kal, dok, o, wieder);
    EXPECT_EQ(zweites.import.importiert, 0);
    EXPECT_EQ(zweites.import.vorhanden, 2);
    EXPECT_EQ(dok.AnzahlTermine(), 2);
    EXPECT_EQ(wieder.eintraege.size(), 2u);

    // A server without sync-collection: the ETag listing gives the same items, no token.
    server_->Stoerung("403", "REPORT");
    TKalender ohneReport;
    Syncstand ohneToken{"/tmp/abruf.kvr", kal, server_->Benutzer(), {}, {}};
    EXPECT_EQ(KalenderAbrufen(client, kal, ohneReport, o, ohneToken).import.importiert, 2);
    EXPECT_EQ(ohneReport.AnzahlTermine(), 2);
    EXPECT_TRUE(ohneToken.syncToken.empty());
    ASSERT_EQ(ohneToken.eintraege.size(), 2u);
    EXPECT_EQ(ohneToken.NachHref(a)->etag, ea->etag);

    // A server that fails leaves the document as it was.
    server_->Stoerung("500", "GET");
    TKalender leer;
    Syncstand neu{"/tmp/abruf.kvr", kal, server_->Benutzer(), {}, {}};
    EXPECT_THROW(KalenderAbrufen(client, kal, leer, o, neu), Serverfehler);
    EXPECT_EQ(leer.AnzahlTermine(), 0);
    EXPECT_TRUE(neu.eintraege.empty());
    server_->Stoerung("durch");
}

INSTANTIATE_TEST_SUITE_P(Server, CaldavServer, ::testing::Values("radicale", "xandikos"),
                         [](const auto& info) { return info.param; });

// Radicale's accounts: the password from a file or the environment, never shown.
class CaldavAnmeldung : public CaldavServer {};

TEST_P(CaldavAnmeldung, PasswortAusDateiOderUmgebungUndNieInDerAusgabe) {
    KalenderAnlegen("privat", "Privat");
    const auto falsch = Kalenderliste(server_->Url(), true, "falsches-Passwort-42");
    EXPECT_EQ(falsch.code, 1);
    EXPECT_NE(falsch.ausgabe.find("Der Server antwortet 401 (nicht angemeldet)."),
              std::string::npos) << falsch.ausgabe;
    EXPECT_EQ(falsch.ausgabe.find("falsches-Passwort-42"), std::string::npos);

    const auto ohne = testcli::Ausfuehren("caldav-kalender '" + server_->Url() + "'", true);
    EXPECT_EQ(ohne.code, 1);
    EXPECT_NE(ohne.ausgabe.find("401"), std::string::npos);

    const auto umgebung = testcli::Ausfuehren(
        "caldav-kalender '" + server_->Url() + "' --benutzer test",
        false, "KALVORA_CALDAV_PASSWORT=geheim-Wort");
    EXPECT_EQ(umgebung.code, 0);
    EXPECT_NE(umgebung.ausgabe.find("Privat\t"), std::string::npos) << umgebung.ausgabe;
    EXPECT_EQ(umgebung.ausgabe.find("geheim-Wort"), std::string::npos);
}

INSTANTIATE_TEST_SUITE_P(Server, CaldavAnmeldung, ::testing::Values("radicale"),
                         [](const auto& info) { return info.param; });

// A certificate nobody trusts ends the connection with the reasons; nothing is sent.
TEST(CaldavTls, UnbekanntesZertifikatIstEinFehler) {
    if (!fs::exists("/usr/bin/openssl")) GTEST_SKIP() << "openssl fehlt";
    Testserver tls("tls");
    const std::string url = "https://127.0.0.1:" + tls.Url().substr(17);
    QtHttp http;
    const HttpAntwort a = http.Senden({"PROPFIND", url, {}, {}, 10000});
    EXPECT_EQ(a.status, 0);
    EXPECT_EQ(a.fehler.rfind("TLS-Fehler: das Zertifikat ist selbst signiert", 0), 0u) << a.fehler;

    TCaldavClient client(http, {"anna", "geheim"});
    try {
        client.KalenderFinden(url);
        FAIL() << "TLS-Fehler übergangen";
    } catch (const Serverfehler& f) {
        EXPECT_EQ(f.status(), 0);
        EXPECT_NE(std::string(f.what()).find("TLS-Fehler"), std::string::npos) << f.what();
    }
    const auto cli = testcli::Ausfuehren("caldav-kalender '" + url + "'", true);
    EXPECT_EQ(cli.code, 1);
    EXPECT_NE(cli.ausgabe.find("TLS-Fehler"), std::string::npos) << cli.ausgabe;
}

// Wrong calls need no server.
TEST(CaldavKalenderAufruf, FalscheAngabenSindAufruffehler) {
    const auto verzeichnis = fs::temp_directory_path();
    struct Fall {
        std::string argumente;
        int code;
        std::string meldung;
    };
    const std::vector<Fall> faelle{
        {"", 2, "Es fehlt das Argument URL"},
        {"'ftp://127.0.0.1/'", 2, "keine http- oder https-Adresse"},
        {"'http://test:geheim@127.0.0.1/'", 2, "keine http- oder https-Adresse"},
        {"'http://127.0.0.1:1/' --benutzer", 2, "Zu --benutzer fehlt der Wert"},
        {"'http://127.0.0.1:1/' --kalender x", 2, "Unbekannte Angabe"},
        {"'http://127.0.0.1:1/' --passwort-datei /etc/hostname", 2, "nur mit --benutzer"},
        {"'http://127.0.0.1:1/' --benutzer a --passwort-datei '" + verzeichnis.string() + "'",
         1, "Ordner"},
        {"'http://127.0.0.1:1/' --benutzer a --passwort-datei /dev/zero", 1,
         "keine gewöhnliche Datei"},
        {"'http://127.0.0.1:1/'", 1, "Keine Verbindung zum Server http://127.0.0.1:1: "
                                     "Verbindung abgelehnt."},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.argumente);
        const auto e = testcli::Ausfuehren("caldav-kalender " + f.argumente, true);
        EXPECT_EQ(e.code, f.code);
        EXPECT_NE(e.ausgabe.find(f.meldung), std::string::npos) << e.ausgabe;
    }
}

}  // namespace
}  // namespace kalvora

int main(int argc, char** argv) {
    QCoreApplication anwendung(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}

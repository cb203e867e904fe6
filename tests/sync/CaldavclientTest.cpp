#include "sync/Caldavclient.h"

#include <gtest/gtest.h>

#include <deque>
#include <functional>

namespace kalvora {
namespace {

// Answers from a script; keeps every request it was sent.
class SkriptHttp : public Http {
public:
    std::function<HttpAntwort(const HttpAnfrage&)> antworten;
    std::vector<HttpAnfrage> gesendet;
    HttpAntwort Senden(const HttpAnfrage& a) override {
        gesendet.push_back(a);
        return antworten(a);
    }
};

std::string KopfVon(const HttpAnfrage& a, const std::string& name) {
    for (const auto& k : a.kopfzeilen)
        if (k.name == name) return k.wert;
    return {};
}

HttpAntwort Status(int s, std::vector<HttpKopf> kopf = {}) { return {s, std::move(kopf), {}, {}}; }

HttpAntwort Mehrfach(const std::string& antworten) {
    return {207, {{"Content-Type", "application/xml"}},
            "<?xml version=\"1.0\"?><d:multistatus xmlns:d=\"DAV:\" "
            "xmlns:c=\"urn:ietf:params:xml:ns:caldav\">" + antworten + "</d:multistatus>",
            {}};
}

std::string Antwort(const std::string& href, const std::string& props) {
    return "<d:response><d:href>" + href + "</d:href><d:propstat><d:prop>" + props +
           "</d:prop><d:status>HTTP/1.1 200 OK</d:status></d:propstat></d:response>";
}

const std::string kKalendertyp = "<d:resourcetype><d:collection/><c:calendar/></d:resourcetype>";

// A server whose well-known address redirects, with the principal and home on their paths.
HttpAntwort Server(const HttpAnfrage& a) {
    const std::string pfad = a.url.substr(a.url.find('/', 8));
    if (pfad == "/.well-known/caldav") return Status(301, {{"Location", "/dav/"}});
    if (pfad == "/dav/")
        return Mehrfach(Antwort("/dav/", "<d:current-user-principal><d:href>/dav/p/anna/"
                                         "</d:href></d:current-user-principal>"));
    if (pfad == "/dav/p/anna/")
        return Mehrfach(Antwort("/dav/p/anna/", "<c:calendar-home-set><d:href>../../k/anna/"
                                                "</d:href></c:calendar-home-set>"));
    if (pfad == "/dav/k/anna/")
        return Mehrfach(
            Antwort("/dav/k/anna/", "<d:resourcetype><d:collection/></d:resourcetype>") +
            Antwort("/dav/k/anna/privat/",
                    kKalendertyp + "<d:displayname>Privat</d:displayname>") +
            Antwort("/dav/k/anna/aufgaben/",
                    kKalendertyp + "<c:supported-calendar-component-set><c:comp name=\"VTODO\"/>"
                                   "</c:supported-calendar-component-set>") +
            Antwort("/dav/k/anna/Urlaub%20Sp%C3%A4t/", kKalendertyp));
    return Status(404);
}

TEST(Caldavclient, FindetDieKalenderUeberWellKnownPrinzipalUndHeim) {
    SkriptHttp http;
    http.antworten = Server;
    TCaldavClient client(http, {"anna", "Geheim:1ä"});
    const auto kalender = client.KalenderFinden("http://127.0.0.1:5232/");
    ASSERT_EQ(kalender.size(), 2u);  // the task list is none for the year planner
    EXPECT_EQ(kalender[0].name, "Privat");
    EXPECT_EQ(kalender[0].url, "http://127.0.0.1:5232/dav/k/anna/privat/");
    EXPECT_EQ(kalender[1].name, "Urlaub Spät");  // no display name: the path, decoded
    for (const auto& a : http.gesendet) {
        EXPECT_EQ(a.methode, "PROPFIND");
        EXPECT_EQ(KopfVon(a, "Authorization"), "Basic YW5uYTpHZWhlaW06McOk");
        EXPECT_EQ(a.url.rfind("http://127.0.0.1:5232/", 0), 0u) << a.url;
    }
    EXPECT_EQ(KopfVon(http.gesendet.back(), "Depth"), "1");
}

TEST(Caldavclient, FalscheAnmeldungEndetSofort) {
    SkriptHttp http;
    http.antworten = [](const HttpAnfrage&) { return Status(401); };
    TCaldavClient client(http, {"anna", "falsch"});
    try {
        client.KalenderFinden("http://127.0.0.1:5232/dav/");
        FAIL();
    } catch (const Serverfehler& f) {
        EXPECT_EQ(f.status(), 401);
        EXPECT_EQ(std::string(f.what()).rfind("Der Server antwortet 401 (nicht angemeldet).", 0),
                  0u);
        EXPECT_EQ(std::string(f.what()).find("falsch"), std::string::npos);
    }
    EXPECT_EQ(http.gesendet.size(), 1u);
}

TEST(Caldavclient, UmleitungenHabenGrenzenUndFuehrenNieVonHttpsWeg) {
    {
        SkriptHttp http;
        http.antworten = [](const HttpAnfrage&) {
            return Status(302, {{"Location", "http://cal.example.org/dav/"}});
        };
        TCaldavClient client(http, {"anna", "geheim"});
        try {
            client.KalenderFinden("https://cal.example.org/dav/");
            FAIL();
        } catch (const Serverfehler& f) {
            EXPECT_NE(std::string(f.what()).find("unverschlüsselt"), std::string::npos);
        }
        // The plain-text address never got the password.
        for (const auto& a : http.gesendet) EXPECT_EQ(a.url.rfind("https://", 0), 0u);
    }
    {
        SkriptHttp http;
        int n = 0;
        http.antworten = [&](const HttpAnfrage&) {
            return Status(307, {{"Location", "/kreis" + std::to_string(++n)}});
        };
        TCaldavClient client(http, {});
        EXPECT_THROW(client.Auflisten("http://h/kal/"), Serverfehler);
        EXPECT_EQ(http.gesendet.size(), 6u);
    }
    {
        // A write is never sent on to where a redirect points.
        SkriptHttp http;
        http.antworten = [](const HttpAnfrage&) { return Status(301, {{"Location", "/x"}}); };
        TCaldavClient client(http, {});
        EXPECT_THROW(client.Anlegen("http://h/kal/a.ics", "BEGIN:VCALENDAR"), Serverfehler);
        EXPECT_EQ(http.gesendet.size(), 1u);
    }
}

TEST(Caldavclient, SchreibtBedingtUndZaehltDieSchreibendenAnfragen) {
    SkriptHttp http;
    http.antworten = [](const HttpAnfrage& a) {
        if (a.methode == "PUT" && KopfVon(a, "If-None-Match") == "*")
            return Status(201, {{"ETag", "\"1\""}});
        if (a.methode == "PUT") return Status(KopfVon(a, "If-Match") == "\"1\"" ? 204 : 412);
        if (a.methode == "DELETE") return Status(KopfVon(a, "If-Match") == "\"1\"" ? 204 : 404);
        return Status(500);
    };
    TCaldavClient client(http, {});
    EXPECT_EQ(client.Anlegen("http://h/k/a.ics", "X"), "\"1\"");
    EXPECT_EQ(KopfVon(http.gesendet.back(), "Content-Type"), "text/calendar; charset=utf-8");
    EXPECT_EQ(client.Ersetzen("http://h/k/a.ics", "Y", "\"1\""), "");
    try {
        client.Ersetzen("http://h/k/a.ics", "Z", "\"alt\"");
        FAIL();
    } catch (const Serverfehler& f) {
        EXPECT_EQ(f.status(), 412);
    }
    EXPECT_TRUE(client.Loeschen("http://h/k/a.ics", "\"1\""));
    EXPECT_FALSE(client.Loeschen("http://h/k/a.ics", "\"2\""));
    EXPECT_EQ(client.SchreibendeAnfragen(), 5);
    EXPECT_EQ(client.Anfragen(), 5);
}

TEST(Caldavclient, KeineVerbindungNenntDenServerUndDenGrund) {
    SkriptHttp http;
    http.antworten = [](const HttpAnfrage&) {
        HttpAntwort a;
        a.fehler = "Verbindung abgelehnt";
        return a;
    };
    TCaldavClient client(http, {"anna", "geheim"});
    try {
        client.Holen("http://127.0.0.1:9/k/a.ics");
        FAIL();
    } catch (const Serverfehler& f) {
        EXPECT_EQ(f.status(), 0);
        EXPECT_STREQ(f.what(), "Keine Verbindung zum Server http://127.0.0.1:9: "
                               "Verbindung abgelehnt.");
    }
    EXPECT_THROW(client.KalenderFinden("webcal://h/"), KalvoraFehler);
}

TEST(Caldavclient, StatustexteNennenDieZahlUndIhreBedeutung) {
    const std::pair<int, const char*> faelle[] = {
        {401, "Der Server antwortet 401 (nicht angemeldet)."},
        {403, "Der Server antwortet 403 (Zugriff verweigert)."},
        {404, "Der Server antwortet 404 (nicht gefunden)."},
        {412, "Der Server antwortet 412 (inzwischen auf dem Server geändert)."},
        {500, "Der Server antwortet 500 (interner Fehler des Servers)."},
        {418, "Der Server antwortet 418 (Fehler der Anfrage)."},
        {599, "Der Server antwortet 599 (Fehler des Servers)."},
        {200, "Der Server antwortet 200 (unerwartete Antwort)."},
    };
    for (const auto& [s, text] : faelle) EXPECT_EQ(ServerstatusText(s), text);
}

}  // namespace
}  // namespace kalvora

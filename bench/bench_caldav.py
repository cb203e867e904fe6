#!/usr/bin/python3
"""CalDAV synchronisation against Radicale on 127.0.0.1, each figure beside its yardstick
measured in the same run:

1. First synchronisation upwards: a calendar file of N appointments (--hochladen, default
   1000) into an empty server calendar (fresh server, fresh state), against python3-caldav
   uploading the same events (the bodies `kalvora-cli ics-export` writes for that file, one
   VEVENT with its VTIMEZONE per body) into another fresh server.
2. A server calendar of M events (--bestand, default 10000, written into the server's storage
   before it starts): the first synchronisation of an empty calendar file downwards, against
   python3-caldav fetching all events once; then a run without change, a run with one change
   in the file and a run with one change on the server. For these the proxy counts requests,
   bytes and the calendar bodies that travel (each BEGIN:VCALENDAR in a request or an answer),
   and names which resources they belong to: a body of an unchanged item must not be sent or
   fetched (a listing of hrefs and ETags may cover them all).

Every request goes through the same small recording proxy, the yardsticks' too. Radicale
checks each new resource's UID against the whole collection, so an upload costs it time in
proportion to what the calendar already holds: the upload of 10,000 takes hours with either
client (--hochladen 10000 runs it).

    bench_caldav.py KALVORA-CLI [--hochladen N] [--bestand M]   (other arguments are ignored)
Exit 1 when a run fails or an unchanged body travels.
"""
import argparse
import datetime
import http.client
import http.server
import json
import os
import re
import shutil
import signal
import subprocess
import sys
import tempfile
import threading
import time
import zlib

HIER = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HIER, "..", "tests", "caldav"))
import caldavserver  # noqa: E402
import synchilfen as sh  # noqa: E402

KALENDER = "kalender"
ANZEIGENAME = "Messkalender"


class Protokoll:
    def __init__(self):
        self.sperre = threading.Lock()
        self.zuruecksetzen()

    def zuruecksetzen(self):
        self.anfragen = []  # (method, path, sent bytes, received bytes, bodies out, bodies in)

    def summe(self):
        with self.sperre:
            a = list(self.anfragen)
        methoden = {}
        for m, *_ in a:
            methoden[m] = methoden.get(m, 0) + 1
        return {
            "anfragen": len(a),
            "methoden": methoden,
            "gesendet": sum(x[2] for x in a),
            "empfangen": sum(x[3] for x in a),
            "koerper_hin": [h for x in a for h in x[4]],
            "koerper_her": [h for x in a for h in x[5]],
        }


protokoll = Protokoll()
UID_MUSTER = re.compile(rb"^UID:(.*?)\r?$", re.M)


def uids(daten, kodierung=""):
    """The UID of each calendar body in a request or an answer (unpacked when the server
    compressed it; the byte counts stay those on the wire)."""
    if kodierung.strip().lower() in ("gzip", "deflate"):
        daten = zlib.decompress(daten, 47)
    aus = []
    for teil in daten.split(b"BEGIN:VCALENDAR")[1:]:
        m = UID_MUSTER.search(teil)
        aus.append(m.group(1).decode(errors="replace").strip() if m else "?")
    return aus


class Messproxy(http.server.BaseHTTPRequestHandler):
    protocol_version = "HTTP/1.1"
    ziel = 0

    def log_message(self, *args):
        pass

    def bearbeiten(self):
        laenge = int(self.headers.get("Content-Length") or 0)
        inhalt = self.rfile.read(laenge) if laenge else b""
        gesendet = len(self.requestline) + 2 + len(str(self.headers)) + len(inhalt)
        if getattr(self, "oben", None) is None:
            self.oben = http.client.HTTPConnection("127.0.0.1", self.ziel, timeout=600)
        kopf = {k: w for k, w in self.headers.items()
                if k.lower() not in ("connection", "keep-alive", "proxy-connection")}
        try:
            self.oben.request(self.command, self.path, body=inhalt, headers=kopf)
            a = self.oben.getresponse()
        except (OSError, http.client.HTTPException):
            self.oben.close()
            self.oben = http.client.HTTPConnection("127.0.0.1", self.ziel, timeout=600)
            self.oben.request(self.command, self.path, body=inhalt, headers=kopf)
            a = self.oben.getresponse()
        daten = a.read()
        kopfzeilen = [(k, w) for k, w in a.getheaders()
                      if k.lower() not in ("connection", "keep-alive", "transfer-encoding",
                                           "content-length")]
        self.send_response(a.status)
        for k, w in kopfzeilen:
            self.send_header(k, w)
        self.send_header("Content-Length", str(len(daten)))
        self.end_headers()
        if self.command != "HEAD":
            self.wfile.write(daten)
        empfangen = (len(f"HTTP/1.1 {a.status} {a.reason}") + 2 + len(daten) +
                     sum(len(k) + len(w) + 4 for k, w in kopfzeilen) + 20)
        with protokoll.sperre:
            protokoll.anfragen.append((self.command, self.path, gesendet, empfangen,
                                       uids(inhalt, self.headers.get("Content-Encoding", "")),
                                       uids(daten, a.getheader("Content-Encoding", ""))))

    for _m in ("GET", "HEAD", "PUT", "POST", "DELETE", "OPTIONS", "PROPFIND", "PROPPATCH",
               "REPORT", "MKCOL", "MKCALENDAR", "MOVE", "COPY"):
        locals()["do_" + _m] = bearbeiten


class Radicale:
    """A fresh Radicale (the test fixture's configuration) with the recording proxy; the
    storage may be filled before the start."""

    def __init__(self, koerper=None):
        self.ordner = tempfile.mkdtemp(prefix="kalvora-bench-caldav-")
        if koerper:
            sammlung = os.path.join(self.ordner, "sammlungen", "collection-root", sh.BENUTZER,
                                    KALENDER)
            os.makedirs(sammlung)
            with open(os.path.join(sammlung, ".Radicale.props"), "w") as f:
                json.dump({"tag": "VCALENDAR", "D:displayname": ANZEIGENAME,
                           "C:supported-calendar-component-set": "VEVENT"}, f)
            for i, k in enumerate(koerper):
                with open(os.path.join(sammlung, f"e{i:05d}.ics"), "w", newline="") as f:
                    f.write(k)
        port = caldavserver.freier_port()
        self.server = caldavserver.server_starten("radicale", self.ordner, port)
        ende = time.monotonic() + 60
        while not caldavserver.antwortet(port):
            if self.server.poll() is not None or time.monotonic() > ende:
                self.beenden()
                raise RuntimeError("Radicale startet nicht")
            time.sleep(0.1)
        Messproxy.ziel = port
        self.proxy = http.server.ThreadingHTTPServer(("127.0.0.1", 0), Messproxy)
        self.proxy.daemon_threads = True
        threading.Thread(target=self.proxy.serve_forever, daemon=True).start()
        self.url = f"http://127.0.0.1:{self.proxy.server_address[1]}/"
        self.kalender_url = f"{self.url}{sh.BENUTZER}/{KALENDER}/"

    def client(self):
        return sh.caldav.DAVClient(self.url, username=sh.BENUTZER, password=sh.PASSWORT)

    def kalender(self):
        return sh.caldav.Calendar(client=self.client(), url=self.kalender_url)

    def anlegen(self):
        self.client().principal().make_calendar(name=ANZEIGENAME, cal_id=KALENDER,
                                                supported_calendar_component_set=["VEVENT"])

    def beenden(self):
        if getattr(self, "proxy", None):
            self.proxy.shutdown()
            self.proxy.server_close()
        if self.server.poll() is None:
            os.killpg(self.server.pid, signal.SIGTERM)
            try:
                self.server.wait(10)
            except subprocess.TimeoutExpired:
                os.killpg(self.server.pid, signal.SIGKILL)
                self.server.wait()
        shutil.rmtree(self.ordner, ignore_errors=True)


class Kommandozeile:
    def __init__(self, cli, ordner):
        self.cli = cli
        self.umgebung = dict(os.environ)
        for name in ("HOME", "XDG_STATE_HOME", "XDG_CONFIG_HOME", "XDG_DATA_HOME",
                     "XDG_CACHE_HOME"):
            pfad = os.path.join(ordner, name.lower())
            os.makedirs(pfad, exist_ok=True)
            self.umgebung[name] = pfad
        self.umgebung["TZ"] = sh.ZONE
        self.umgebung["LC_ALL"] = "C.UTF-8"
        self.umgebung["KALVORA_CALDAV_PASSWORT"] = sh.PASSWORT

    def ausfuehren(self, *argumente):
        start = time.monotonic()
        p = subprocess.run([self.cli, *argumente], env=self.umgebung, capture_output=True,
                           text=True)
        dauer = time.monotonic() - start
        if p.returncode != 0:
            raise RuntimeError(f"kalvora-cli {' '.join(argumente)}: Status {p.returncode}\n"
                               f"{p.stdout}{p.stderr}")
        return dauer, p.stdout

    def sync(self, datei, server):
        dauer, text = self.ausfuehren("caldav-sync", datei, server.url, "--benutzer",
                                      sh.BENUTZER, "--kalender", ANZEIGENAME)
        bericht = " ".join(z.strip() for z in text.splitlines() if ":" in z)
        return dauer, bericht


def termine(n):
    """n distinct appointments over four years, a few a day."""
    start = datetime.date(2027, 1, 1)
    return [(start + datetime.timedelta(days=i * 7 % 1460), f"{7 + i % 12:02d}:{i * 13 % 60:02d}",
             f"Messtermin {i} Büro", f"Raum {i % 97}" if i % 4 else "", 15 + i % 6 * 15)
            for i in range(n)]


def koerper_aus_export(cli, datei):
    """One body per VEVENT of the file's iCalendar export, each with the export's head (its
    VTIMEZONE)."""
    aus = datei + ".ics"
    cli.ausfuehren("ics-export", datei, "01.01.1901", "31.12.2099", aus)
    with open(aus, encoding="utf-8", newline="") as f:
        text = f.read()
    os.remove(aus)
    anfang = text.index("BEGIN:VEVENT")
    kopf = text[:anfang]
    ende = text.rindex("END:VCALENDAR")
    bloecke = text[anfang:ende].split("BEGIN:VEVENT")[1:]
    return [kopf + "BEGIN:VEVENT" + b + "END:VCALENDAR\r\n" for b in bloecke]


def zeile(fall, dauer, s, anmerkung=""):
    methoden = " ".join(f"{m}={n}" for m, n in sorted(s["methoden"].items()))
    print(f"{fall:<44} {dauer:9.2f} {s['anfragen']:8d} {s['gesendet'] / 1024:11.1f} "
          f"{s['empfangen'] / 1024:12.1f} {len(s['koerper_hin']):7d} {len(s['koerper_her']):7d}"
          f"  {methoden}{'  ' + anmerkung if anmerkung else ''}", flush=True)


def messen(was):
    protokoll.zuruecksetzen()
    start = time.monotonic()
    ergebnis = was()
    dauer = time.monotonic() - start
    return dauer, protokoll.summe(), ergebnis


def main():
    a = argparse.ArgumentParser()
    a.add_argument("cli")
    a.add_argument("--hochladen", type=int, default=1000)
    a.add_argument("--bestand", type=int, default=10000)
    o, _ = a.parse_known_args()
    if not sh.server_vorhanden("radicale"):
        print("bench_caldav: Radicale oder python3-caldav fehlt (make deps)")
        return 1
    ordner = tempfile.mkdtemp(prefix="kalvora-bench-caldav-")
    ok = True
    try:
        cli = Kommandozeile(o.cli, os.path.join(ordner, "heim"))
        print(f"{'Fall':<44} {'Zeit s':>9} {'Anfragen':>8} {'gesendet KB':>11} "
              f"{'empfangen KB':>12} {'Körper→':>7} {'Körper←':>7}  Methoden")

        # 1. Upwards.
        datei = os.path.join(ordner, "hoch.kvr")
        sh.kalender_schreiben(datei, termine(o.hochladen))
        koerper = koerper_aus_export(cli, datei)
        server = Radicale()
        try:
            server.anlegen()
            kal = server.kalender()
            t_py, s, _ = messen(lambda: [kal.save_event(k) for k in koerper])
            zeile(f"python3-caldav lädt {len(koerper)} hoch", t_py, s)
        finally:
            server.beenden()
        server = Radicale()
        try:
            server.anlegen()
            t_cli, s, (_, bericht) = messen(lambda: cli.sync(datei, server))
            zeile(f"kalvora-cli erste Sync, {o.hochladen} hoch", t_cli, s,
                  f"Verhältnis {t_cli / t_py:.2f}; {bericht}")
            if len(s["koerper_hin"]) != o.hochladen:
                print(f"FEHLER: {len(s['koerper_hin'])} Körper gesendet, {o.hochladen} erwartet")
                ok = False
        finally:
            server.beenden()

        # 2. A server calendar of M events.
        # Bodies as another client wrote them (floating times, no VTIMEZONE).
        datei = os.path.join(ordner, "bestand.kvr")
        koerper = [sh.ereignis_ics(f"bestand-{i}@bench", t)
                   for i, t in enumerate(termine(o.bestand))]
        sh.kalender_schreiben(datei, [])
        start = time.monotonic()
        server = Radicale(koerper)
        try:
            # Radicale reads and caches every item at its first listing; neither client pays
            # for that.
            server.client().propfind(server.kalender_url, depth=1)
            print(f"(Radicale: Start und erste Auflistung von {o.bestand} Ereignissen "
                  f"{time.monotonic() - start:.1f} s)", flush=True)
            kal = server.kalender()
            t_py, s, ereignisse = messen(lambda: kal.events())
            zeile(f"python3-caldav holt {len(ereignisse)}", t_py, s)
            t_cli, s, (_, bericht) = messen(lambda: cli.sync(datei, server))
            zeile(f"kalvora-cli erste Sync, {o.bestand} herunter", t_cli, s,
                  f"Verhältnis {t_cli / t_py:.2f}; {bericht}")
            t, s, (_, bericht) = messen(lambda: cli.sync(datei, server))
            zeile("kalvora-cli ohne Änderung", t, s, bericht)
            if s["koerper_hin"] or s["koerper_her"]:
                print(f"FEHLER: ohne Änderung gingen Körper: {s['koerper_hin'][:3]} "
                      f"{s['koerper_her'][:3]}")
                ok = False
            # One change in the file.
            kd = sh.Kalenderdatei(datei)
            alt = kd.termine()[len(kd.termine()) // 2]
            kd.ersetzen(alt, alt[:2] + (alt[2] + " geändert",) + alt[3:])
            kd.speichern()
            t, s, (_, bericht) = messen(lambda: cli.sync(datei, server))
            zeile("kalvora-cli eine Änderung in der Datei", t, s, bericht)
            bewegt = set(s["koerper_hin"]) | set(s["koerper_her"])
            if len(s["koerper_hin"]) != 1 or len(bewegt) != 1:
                print(f"FEHLER: Körper gesendet {s['koerper_hin'][:5]}, geholt "
                      f"{s['koerper_her'][:5]}; erwartet: genau einer, der geänderte")
                ok = False
            # One change on the server.
            objekt = sh.caldav.Event(client=kal.client, parent=kal,
                                     url=f"{server.kalender_url}e{o.bestand // 3:05d}.ics")
            objekt.load()
            uid = str(objekt.icalendar_component["UID"])
            sh.summary_aendern(objekt, "Dort geändert")
            t, s, (_, bericht) = messen(lambda: cli.sync(datei, server))
            zeile("kalvora-cli eine Änderung auf dem Server", t, s, bericht)
            if s["koerper_hin"] or set(s["koerper_her"]) != {uid}:
                print(f"FEHLER: Körper gesendet {s['koerper_hin'][:5]}, geholt "
                      f"{s['koerper_her'][:5]}; erwartet: nur {uid} geholt")
                ok = False
        finally:
            server.beenden()
    finally:
        shutil.rmtree(ordner, ignore_errors=True)
    print("Unveränderte Körper: keiner gesendet oder geholt" if ok else "bench_caldav: FEHLER")
    return 0 if ok else 1


if __name__ == "__main__":
    sys.exit(main())

#!/usr/bin/python3
"""A synchronisation killed at a random moment: the next run converges, nothing doubled,
nothing lost.

    abbruchtest.py radicale|xandikos KALVORA-CLI [--laeufe N] [--saat S] [--termine N]

A calendar file with some dozens of appointments and a server calendar with some dozens of
events (made by python3-caldav); then per run: edits on both sides (a changed text, a time
moved within its day, one added, one deleted here; a changed title, one added, one deleted
there; never the same item on both sides), `kalvora-cli caldav-sync` killed with SIGKILL after
a random delay, then a clean run. After each clean run the file and the server must each hold
exactly the expected appointments: none twice (doppelt), none missing (fehlt), none that should
not be there (fremd, for example an old version or a conflict copy). At the end one more clean
run must not write to the server at all.

The delays come from a seeded generator; the seed is printed and `--saat S` (or the variable
KALVORA_ABBRUCH_SAAT) replays it. Exit 0 passed, 1 failed, 77 server not installed (a failure
where the variable CI is set).
"""
import argparse
import collections
import datetime
import os
import random
import shutil
import signal
import statistics
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import synchilfen as sh  # noqa: E402

GRENZE_SAUBER = 60.0


class Ablauf:
    def __init__(self, art, cli, termine, rng):
        self.art = art
        self.cli = cli
        self.rng = rng
        self.ordner = tempfile.mkdtemp(prefix="kalvora-abbruch-")
        self.datei = os.path.join(self.ordner, "kalender.kvr")
        self.umgebung = dict(os.environ)
        for name, unter in (("HOME", "heim"), ("XDG_STATE_HOME", "zustand"),
                            ("XDG_CONFIG_HOME", "konfig"), ("XDG_DATA_HOME", "daten"),
                            ("XDG_CACHE_HOME", "cache")):
            pfad = os.path.join(self.ordner, unter)
            os.makedirs(pfad, mode=0o700)
            self.umgebung[name] = pfad
        self.umgebung["TZ"] = sh.ZONE
        self.umgebung["LC_ALL"] = "C.UTF-8"
        self.umgebung.pop("KALVORA_CALDAV_PASSWORT", None)
        self.server = sh.Testserver(art)
        self.kalender = self.server.kalender_anlegen("abbruch", "Abbruch")
        self.aufruf = [cli, "caldav-sync", self.datei, self.server.url(), "--kalender", "Abbruch"]
        if self.server.mit_anmeldung:
            passwortdatei = os.path.join(self.ordner, "passwort")
            with open(passwortdatei, "w") as f:
                f.write(sh.PASSWORT + "\n")
            os.chmod(passwortdatei, 0o600)
            self.aufruf += ["--benutzer", sh.BENUTZER, "--passwort-datei", passwortdatei]
        self.erwartet = collections.Counter()
        self.neu = 0
        start = datetime.date(2027, 1, 4)
        lokal = []
        for i in range(termine):
            # Several appointments a day, so identity within a day matters.
            tag = start + datetime.timedelta(days=(i * 5) % (termine // 2 + 1))
            lokal.append((tag, f"{7 + i % 11:02d}:{(i * 7) % 60:02d}", f"Hier {i} Bürotag",
                          f"Raum {i}", 15 + (i % 8) * 15))
        sh.kalender_schreiben(self.datei, lokal)
        self.erwartet.update(lokal)
        for i in range(termine):
            tag = start + datetime.timedelta(days=(i * 3) % (termine // 2 + 1))
            t = (tag, f"{8 + i % 10:02d}:{(i * 11) % 60:02d}", f"Dort {i} Straßenfest",
                 f"Platz {i}" if i % 3 else "", 30 + (i % 4) * 15)
            self.kalender.save_event(sh.ereignis_ics(f"dort-{i}@abbruchtest", t))
            self.erwartet[t] += 1

    def beenden(self):
        self.server.beenden()
        shutil.rmtree(self.ordner, ignore_errors=True)

    # --- edits between runs ------------------------------------------------------------

    def freie_zeit(self, alt):
        h, m = int(alt[1][:2]), int(alt[1][3:])
        minuten = h * 60 + m + 75
        if minuten > 22 * 60:
            minuten -= 4 * 60
        return f"{minuten // 60:02d}:{minuten % 60:02d}"

    def bearbeiten(self, lauf):
        kandidaten = sorted(self.erwartet)
        wahl = self.rng.sample(kandidaten, 5)
        datei = sh.Kalenderdatei(self.datei)
        # Here: text changed, time moved within the day, one deleted, one added.
        alt = wahl[0]
        neu = alt[:2] + (f"{alt[2][:40]} ä{lauf}",) + alt[3:]
        datei.ersetzen(alt, neu)
        self.tauschen(alt, neu)
        alt = wahl[1]
        neu = (alt[0], self.freie_zeit(alt)) + alt[2:]
        if neu not in self.erwartet:
            datei.ersetzen(alt, neu)
            self.tauschen(alt, neu)
        datei.entfernen(wahl[2])
        self.erwartet[wahl[2]] -= 1
        self.neu += 1
        t = (datetime.date(2027, 2, 1) + datetime.timedelta(days=lauf % 9), "10:15",
             f"Neu hier {lauf} Öl", "Küche", 20)
        datei.hinzufuegen(t)
        self.erwartet[t] += 1
        datei.speichern()
        # There: title changed, one deleted, one added.
        auf_server = {e[0]: e for e in sh.server_ereignisse(self.kalender)}
        alt = wahl[3]
        neu = alt[:2] + (f"{alt[2][:40]} ü{lauf}",) + alt[3:]
        sh.summary_aendern(auf_server[alt][2], neu[2])
        self.tauschen(alt, neu)
        auf_server[wahl[4]][2].delete()
        self.erwartet[wahl[4]] -= 1
        t = (datetime.date(2027, 2, 1) + datetime.timedelta(days=lauf % 7), "16:40",
             f"Neu dort {lauf} Grüße", "", 50)
        self.kalender.save_event(sh.ereignis_ics(f"neu-dort-{lauf}@abbruchtest", t))
        self.erwartet[t] += 1
        self.erwartet += collections.Counter()  # drops the zeros

    def tauschen(self, alt, neu):
        self.erwartet[alt] -= 1
        self.erwartet[neu] += 1

    # --- runs ----------------------------------------------------------------------------

    def abbrechen(self, verzoegerung):
        """Starts a synchronisation and kills it after the delay; True when it was still
        running at that moment."""
        p = subprocess.Popen(self.aufruf, env=self.umgebung, stdout=subprocess.DEVNULL,
                             stderr=subprocess.DEVNULL)
        time.sleep(verzoegerung)
        getroffen = p.poll() is None
        if getroffen:
            p.send_signal(signal.SIGKILL)
        p.wait()
        return getroffen

    def sauber(self):
        start = time.monotonic()
        p = subprocess.run(self.aufruf, env=self.umgebung, capture_output=True, text=True,
                           timeout=GRENZE_SAUBER)
        dauer = time.monotonic() - start
        bericht = {}
        for zeile in p.stdout.splitlines():
            name, _, wert = zeile.partition(":")
            if wert.strip().isdigit():
                bericht[name.strip()] = int(wert)
        return p, dauer, bericht

    def pruefen(self):
        """{side: (count, doubled, missing, foreign, examples)} against what is expected."""
        seiten = {"Datei": collections.Counter(sh.Kalenderdatei(self.datei).termine()),
                  "Server": collections.Counter(e[0] for e in sh.server_ereignisse(self.kalender))}
        ergebnis = {}
        for seite, ist in seiten.items():
            doppelt = sum(n - max(self.erwartet[t], 1) for t, n in ist.items()
                          if n > max(self.erwartet[t], 1))
            fehlt = sum(n - ist[t] for t, n in self.erwartet.items() if ist[t] < n)
            fremd = sum(n for t, n in ist.items() if t not in self.erwartet)
            beispiele = ([f"fehlt {t}" for t, n in self.erwartet.items() if ist[t] < n][:3] +
                         [f"fremd {t}" for t in ist if t not in self.erwartet][:3] +
                         [f"doppelt {t}" for t, n in ist.items()
                          if n > max(self.erwartet[t], 1)][:3])
            ergebnis[seite] = (sum(ist.values()), doppelt, fehlt, fremd, beispiele)
        return ergebnis


def main():
    a = argparse.ArgumentParser()
    a.add_argument("server", choices=["radicale", "xandikos"])
    a.add_argument("cli")
    a.add_argument("--laeufe", type=int, default=20)
    a.add_argument("--termine", type=int, default=30)
    a.add_argument("--saat", type=int,
                   default=int(os.environ.get("KALVORA_ABBRUCH_SAAT") or
                               random.SystemRandom().randrange(1, 10**6)))
    o = a.parse_args()
    if not sh.server_vorhanden(o.server):
        print(f"{o.server} oder python3-caldav fehlt (make deps)")
        return 1 if os.environ.get("CI") else 77
    print(f"Saat {o.saat} (wiederholen: --saat {o.saat} oder KALVORA_ABBRUCH_SAAT={o.saat})",
          flush=True)
    rng = random.Random(o.saat)
    beginn = time.monotonic()
    ablauf = Ablauf(o.server, o.cli, o.termine, rng)
    summe = collections.Counter()
    dauern = []
    fehlgeschlagen = False
    try:
        for lauf in range(1, o.laeufe + 1):
            if lauf > 1:
                ablauf.bearbeiten(lauf)
            # The first run has no state yet and sends everything: give it a wider window.
            fenster = 1.5 if not dauern else max(0.1, 1.3 * statistics.median(dauern))
            verzoegerung = rng.uniform(0.0, fenster)
            getroffen = ablauf.abbrechen(verzoegerung)
            summe["getroffen"] += getroffen
            p, dauer, bericht = ablauf.sauber()
            dauern.append(dauer)
            summe["Konflikte"] += bericht.get("Konflikte", 0)
            ergebnis = ablauf.pruefen()
            teile = []
            for seite, (anzahl, doppelt, fehlt, fremd, _) in ergebnis.items():
                teile.append(f"{seite} {anzahl} (doppelt {doppelt}, fehlt {fehlt}, "
                             f"fremd {fremd})")
                summe["doppelt"] += doppelt
                summe["fehlt"] += fehlt
                summe["fremd"] += fremd
            print(f"Lauf {lauf:2d}: getötet nach {verzoegerung:5.3f} s"
                  f"{' (lief noch)' if getroffen else ' (war fertig)'}, "
                  f"sauberer Lauf {dauer:4.2f} s, Status {p.returncode}: " + ", ".join(teile),
                  flush=True)
            schlecht = p.returncode != 0 or any(e[1] or e[2] or e[3] for e in ergebnis.values())
            if schlecht:
                fehlgeschlagen = True
                print("  Aufruf: " + " ".join(ablauf.aufruf))
                print("  Ausgabe: " + (p.stdout + p.stderr).strip().replace("\n", "\n           "))
                for seite, e in ergebnis.items():
                    for b in e[4]:
                        print(f"  {seite}: {b}")
                break
        if not fehlgeschlagen:
            # After a clean run a further one writes nothing.
            vorher = ablauf.server.befehl("zaehlen")
            p, _, bericht = ablauf.sauber()
            nachher = ablauf.server.befehl("zaehlen")
            schreibend = {}
            for text, faktor in ((nachher, 1), (vorher, -1)):
                for paar in text.split()[1:]:
                    m, _, n = paar.partition("=")
                    if m in ("PUT", "DELETE", "POST", "PROPPATCH", "MKCOL", "MOVE"):
                        schreibend[m] = schreibend.get(m, 0) + faktor * int(n)
            schreibend = {m: n for m, n in schreibend.items() if n}
            print(f"Letzter Lauf ohne Änderungen: Status {p.returncode}, "
                  f"schreibende Anfragen {schreibend or 0}")
            if p.returncode != 0 or schreibend:
                fehlgeschlagen = True
    finally:
        ablauf.beenden()
    print(f"{o.server}: {len(dauern)} Läufe, {summe['getroffen']} davon mitten im Lauf getötet; "
          f"doppelt {summe['doppelt']}, fehlt {summe['fehlt']}, fremd {summe['fremd']}, "
          f"Konflikte gemeldet {summe['Konflikte']}; {time.monotonic() - beginn:.1f} s "
          f"(Saat {o.saat})")
    return 1 if fehlgeschlagen else 0


if __name__ == "__main__":
    sys.exit(main())

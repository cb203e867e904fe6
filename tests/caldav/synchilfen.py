"""What the kill test of the synchronisation and the CalDAV benchmark share: a test server
started through caldavserver.py, a calendar file written and read as plain "Ver 3.3" text, and
one comparable form of an appointment for both sides.

An appointment is compared as the tuple (date, time, description, location, duration in
minutes): in the calendar file the fields of its line, on the server DTSTART (floating, or
converted into the zone of the test), SUMMARY, LOCATION and DURATION or DTEND - DTSTART.
"""
import datetime
import os
import subprocess
import sys
from zoneinfo import ZoneInfo

import caldav
import icalendar

PYTHON = "/usr/bin/python3"
SKRIPTE = os.path.dirname(os.path.abspath(__file__))
BENUTZER = "test"
PASSWORT = "geheim-Wort"
# The zone the synchronisation runs in (TZ of the command line program).
ZONE = "Europe/Berlin"
BASISTAG = datetime.date(1899, 12, 30)


class Testserver:
    """caldavserver.py as a child: the server and its proxy on 127.0.0.1; closing stdin stops
    both and removes the storage folder."""

    def __init__(self, art):
        self.art = art
        self.prozess = subprocess.Popen([PYTHON, os.path.join(SKRIPTE, "caldavserver.py"), art],
                                        stdin=subprocess.PIPE, stdout=subprocess.PIPE, text=True)
        zeile = self.prozess.stdout.readline().split()
        if not zeile or zeile[0] != "BEREIT":
            self.beenden()
            raise RuntimeError(f"{art} startet nicht: {' '.join(zeile)}")
        self.serverport, self.proxyport = int(zeile[1]), int(zeile[2])

    @property
    def mit_anmeldung(self):
        return self.art == "radicale"

    def url(self, direkt=False):
        return f"http://127.0.0.1:{self.serverport if direkt else self.proxyport}/"

    def client(self, direkt=False):
        if self.mit_anmeldung:
            return caldav.DAVClient(self.url(direkt), username=BENUTZER, password=PASSWORT)
        return caldav.DAVClient(self.url(direkt))

    def kalender_anlegen(self, kid, name, direkt=False):
        principal = self.client(direkt).principal()
        return principal.make_calendar(name=name, cal_id=kid,
                                       supported_calendar_component_set=["VEVENT"])

    def befehl(self, zeile):
        self.prozess.stdin.write(zeile + "\n")
        self.prozess.stdin.flush()
        return self.prozess.stdout.readline().strip()

    def beenden(self):
        if self.prozess.poll() is None:
            try:
                self.prozess.stdin.close()
            except OSError:
                pass
            try:
                self.prozess.wait(10)
            except subprocess.TimeoutExpired:
                self.prozess.kill()
                self.prozess.wait()

    def __enter__(self):
        return self

    def __exit__(self, *_):
        self.beenden()


def server_vorhanden(art):
    modul = "radicale" if art == "radicale" else "xandikos"
    return subprocess.run([PYTHON, "-c", f"import {modul}, caldav"],
                          stderr=subprocess.DEVNULL).returncode == 0


# --- the calendar file -------------------------------------------------------------------

def tagesschluessel(tag):
    return f"{(tag - BASISTAG).days:X}"


def schluesseltag(schluessel):
    return BASISTAG + datetime.timedelta(days=int(schluessel, 16))


def termin_zeile(termin):
    """(date, "hh:mm", description, location, duration) as an appointment line."""
    _, zeit, text, ort, dauer = termin
    return f"{zeit} {text}#{ort}#{dauer if dauer >= 1 else ''}#"


def kalender_schreiben(pfad, termine):
    """A new calendar file with these appointments and nothing else."""
    zeilen = ["Ver 3.3", "[Farbnamen]"]
    zeilen += [f"{0x0A0B0C * k:X} " for k in range(1, 21)]
    zeilen += ["[Terminkategorie]", "[Linkliste]", "[Tagesfarben]", "[Termine]"]
    tage = {}
    for t in termine:
        tage.setdefault(t[0], []).append(termin_zeile(t))
    for tag in sorted(tage):
        zeilen.append(tagesschluessel(tag))
        zeilen += tage[tag]
    zeilen.append("")
    atomar_schreiben(pfad, "\r\n".join(zeilen) + "\r\n")


def atomar_schreiben(pfad, text):
    neu = pfad + ".neu"
    with open(neu, "w", encoding="cp1252", newline="") as f:
        f.write(text)
    os.replace(neu, pfad)


class Kalenderdatei:
    """A "Ver 3.3" file as its parts: the head up to "[Termine]", the day blocks (key, info
    line, appointment lines) and the rest (birthdays), each kept as written."""

    def __init__(self, pfad):
        self.pfad = pfad
        with open(pfad, encoding="cp1252", newline="") as f:
            zeilen = f.read().split("\r\n")
        if not zeilen or zeilen[0] != "Ver 3.3":
            raise ValueError(f"{pfad}: keine Datei \"Ver 3.3\"")
        i = zeilen.index("[Termine]") + 1
        self.kopf = zeilen[:i]
        self.tage = []  # [day, key line, [appointment lines]]
        while i < len(zeilen) and zeilen[i] != "":
            z = zeilen[i]
            feld1 = z.split(" ", 1)[0]
            if ":" in feld1:
                if not self.tage:
                    raise ValueError(f"{pfad}: Termin vor dem ersten Tag")
                self.tage[-1][2].append(z)
            else:
                self.tage.append([schluesseltag(feld1), z, []])
            i += 1
        self.rest = zeilen[i:]

    def termine(self):
        """All appointments as comparable tuples, in file order."""
        aus = []
        for tag, _, zeilen in self.tage:
            for z in zeilen:
                feld1, _, rest = z.partition(" ")
                felder = rest.split("#", 3)
                while len(felder) < 4:
                    felder.append("")
                dauer = int(felder[2]) if felder[2] else 0
                aus.append((tag, feld1[:5], felder[0], felder[1], dauer))
        return aus

    def entfernen(self, termin):
        for tageseintrag in self.tage:
            if tageseintrag[0] != termin[0]:
                continue
            for k, z in enumerate(tageseintrag[2]):
                feld1, _, rest = z.partition(" ")
                felder = (rest.split("#", 3) + ["", "", ""])[:3]
                dauer = int(felder[2]) if felder[2] else 0
                if (feld1[:5], felder[0], felder[1], dauer) == termin[1:]:
                    del tageseintrag[2][k]
                    return z
        raise KeyError(termin)

    def ersetzen(self, alt, neu):
        """Changes fields of an appointment in place (same day, same position), keeping the
        alarm mark and the tail of its line."""
        for tageseintrag in self.tage:
            if tageseintrag[0] != alt[0]:
                continue
            for k, z in enumerate(tageseintrag[2]):
                feld1, _, rest = z.partition(" ")
                felder = rest.split("#", 3)
                while len(felder) < 4:
                    felder.append("")
                dauer = int(felder[2]) if felder[2] else 0
                if (feld1[:5], felder[0], felder[1], dauer) == alt[1:]:
                    alarm = feld1[5:]
                    tageseintrag[2][k] = (f"{neu[1]}{alarm} {neu[2]}#{neu[3]}#"
                                          f"{neu[4] if neu[4] >= 1 else ''}#{felder[3]}")
                    return
        raise KeyError(alt)

    def hinzufuegen(self, termin):
        for tageseintrag in self.tage:
            if tageseintrag[0] == termin[0]:
                tageseintrag[2].append(termin_zeile(termin))
                return
        self.tage.append([termin[0], tagesschluessel(termin[0]), [termin_zeile(termin)]])
        self.tage.sort(key=lambda t: t[0])

    def speichern(self):
        zeilen = list(self.kopf)
        for tag, kopfzeile, termine in self.tage:
            if termine or kopfzeile != tagesschluessel(tag):
                zeilen.append(kopfzeile)
                zeilen += termine
        zeilen += self.rest
        atomar_schreiben(self.pfad, "\r\n".join(zeilen))


# --- the server side ---------------------------------------------------------------------

def ereignis_ics(uid, termin):
    tag, zeit, text, ort, dauer = termin
    beginn = f"{tag:%Y%m%d}T{zeit[:2]}{zeit[3:5]}00"
    ort_zeile = f"LOCATION:{ics_text(ort)}\r\n" if ort else ""
    return ("BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//Test//Fremdclient//DE\r\n"
            "BEGIN:VEVENT\r\n"
            f"UID:{uid}\r\nDTSTAMP:20260101T000000Z\r\nDTSTART:{beginn}\r\n"
            f"DURATION:PT{dauer}M\r\nSUMMARY:{ics_text(text)}\r\n{ort_zeile}"
            "END:VEVENT\r\nEND:VCALENDAR\r\n")


def ics_text(text):
    return (text.replace("\\", "\\\\").replace(";", "\\;").replace(",", "\\,")
            .replace("\n", "\\n"))


def ereignis_termin(komponente):
    """The comparable tuple of a VEVENT (a timed one; all-day events give a time "")."""
    beginn = komponente.decoded("DTSTART")
    if isinstance(beginn, datetime.datetime):
        if beginn.tzinfo is not None:
            beginn = beginn.astimezone(ZoneInfo(ZONE)).replace(tzinfo=None)
        tag, zeit = beginn.date(), f"{beginn:%H:%M}"
    else:
        tag, zeit = beginn, ""
    if "DURATION" in komponente:
        dauer = komponente.decoded("DURATION")
    elif "DTEND" in komponente:
        ende = komponente.decoded("DTEND")
        start = komponente.decoded("DTSTART")
        if isinstance(ende, datetime.datetime) and isinstance(start, datetime.datetime) \
                and (ende.tzinfo is None) != (start.tzinfo is None):
            ende, start = ende.replace(tzinfo=None), start.replace(tzinfo=None)
        dauer = ende - start
    else:
        dauer = datetime.timedelta(0)
    return (tag, zeit, str(komponente.get("SUMMARY", "")), str(komponente.get("LOCATION", "")),
            int(dauer.total_seconds() // 60))


def server_ereignisse(kalender):
    """[(tuple, UID, caldav object)] of every VEVENT on the server (series count once, as their
    master)."""
    aus = []
    for objekt in kalender.events():
        cal = icalendar.Calendar.from_ical(objekt.data)
        for k in cal.walk("VEVENT"):
            if "RECURRENCE-ID" in k:
                continue
            aus.append((ereignis_termin(k), str(k.get("UID", "")), objekt))
    return aus


def summary_aendern(objekt, neu):
    cal = icalendar.Calendar.from_ical(objekt.data)
    for k in cal.walk("VEVENT"):
        k["SUMMARY"] = icalendar.vText(neu)
    objekt.data = cal.to_ical().decode()
    objekt.save()


def fehler(text):
    sys.stderr.write(text + "\n")

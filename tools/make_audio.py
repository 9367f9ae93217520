#!/usr/bin/env python3
"""Makes the app's sounds at build time: voice clips with espeak-ng, effects and music with sox.

  make_audio.py manifest --build DIR     reads the cues of assets/voice/*.tsv, the exercise texts of
                                         data/ESERCIZI and the data's music names; writes
                                         DIR/clips/<name>.txt (only when the text changed),
                                         DIR/voice_lines.tsv (every clip: name, language, text)
                                         and DIR/audio_manifest.cmake for tools/assets.cmake
  make_audio.py voice --lang it --text FILE --out FILE.wav
  make_audio.py sound NAME --out FILE.wav
  make_audio.py music STYLE --out FILE.wav
"""
import argparse
import configparser
import csv
import pathlib
import re
import shutil
import subprocess
import sys
import tempfile

ROOT = pathlib.Path(__file__).resolve().parent.parent
VOICE_DIR = ROOT / "assets" / "voice"
LANGS = {"it": "it", "es": "es", "en": "en-us"}   # language code -> espeak-ng voice
RATE = 22050                                       # every clip, effect and loop

NAME = re.compile(r"^[A-Za-z0-9_]+$")

# Effects synthesised with sox (played by the timers, the animations and the breathing guide).
SOUNDS = ["clock", "SOU_RIPETIZIONE", "SOU_INSPIRA_PINGPONG", "SOU_ESPIRA_PINGPONG",
          "SOU_RESPIRO_VELOCE", "SOU_RESPIRO_PROFONDO"]

# Music used when the data names none of its own.
DEFAULT_MUSIC = {"SOU_MUSICA_ENERGIA": "energia", "SOU_MUSICA_RITMO": "ritmo", "SOU_MUSICA_RELAX": "relax"}
STYLES = ["energia", "ritmo", "relax"]


def read_table(lang):
    """(name, text) rows of assets/voice/<lang>.tsv."""
    rows = []
    path = VOICE_DIR / f"{lang}.tsv"
    for n, line in enumerate(path.read_text(encoding="utf-8").splitlines(), 1):
        if not line.strip() or line.startswith("#"):
            continue
        name, sep, text = line.partition("\t")
        if not sep or not NAME.match(name) or not text.strip():
            raise SystemExit(f"make_audio: {path}:{n}: want NAME<TAB>text")
        rows.append((name, text.strip()))
    return rows


def music_names():
    """Music asset names the data asks for, each with a style; the defaults when it names none."""
    listed = ROOT / "tools" / "asset_names_from_data.txt"
    names = []
    if listed.exists():
        for line in listed.read_text(encoding="utf-8").splitlines():
            n = line.strip()
            if n and not n.startswith("#") and NAME.match(n) and not n.startswith(("SPR_", "SOU_E")) \
                    and n not in SOUNDS:
                names.append(n)
    if not names:
        return dict(DEFAULT_MUSIC)
    out = {}
    for k, n in enumerate(sorted(set(names))):
        low = n.lower()
        style = next((s for s in STYLES if s in low), None)
        if style is None:
            style = "relax" if any(w in low for w in ("cool", "defat", "stretch", "calm", "lento")) else STYLES[k % 2]
        out[n] = style
    return out


def write_if_changed(path, text):
    if path.exists() and path.read_text(encoding="utf-8") == text:
        return
    path.parent.mkdir(parents=True, exist_ok=True)
    path.write_text(text, encoding="utf-8")


SENTENCE = re.compile(r"(?<=[.!?])\s+")


def easier_lines():
    """Spoken can't-make-it lines by exercise id and language, from tools/exercise_poses.tsv."""
    out = {}
    table = ROOT / "tools" / "exercise_poses.tsv"
    if not table.exists():
        return out
    with open(table, encoding="utf-8") as f:
        rows = [r for r in csv.reader(f, delimiter="\t") if r and not r[0].startswith("#")]
    header = rows[0]
    for r in rows[1:]:
        rec = dict(zip(header, r))
        for lang in LANGS:
            text = rec.get("easier_" + lang, "").strip()
            if text:
                out[(rec["id"].strip(), lang)] = text
    return out


def exercise_lines():
    """(name, lang, text) of every exercise clip: name and tips from data/ESERCIZI, hint from the pose table."""
    easier = easier_lines()
    lines = []
    folder = ROOT / "data" / "ESERCIZI"
    files = sorted(folder.glob("SCR_E*_TESTO.ini"), key=lambda p: int(re.sub(r"\D", "", p.name) or 0))
    for ini in files:
        eid = ini.name[len("SCR_E"):-len("_TESTO.ini")]
        cp = configparser.ConfigParser(interpolation=None, strict=False)
        cp.read(ini, encoding="utf-8-sig")
        for lang in LANGS:
            def text(section):
                return cp.get(section, lang, fallback="").strip()
            tips = [t for t in SENTENCE.split(text("Consigli")) if t.strip()]
            description = [t for t in SENTENCE.split(text("Descrizione")) if t.strip()]
            spoken = {
                "NOME": text("Nome"),
                "CONSIGLIO_A": tips[0] if tips else "",
                "CONSIGLIO_B": tips[1] if len(tips) > 1 else (description[0] if description else ""),
                "SENONCELAFAI": easier.get((eid, lang), ""),
            }
            for kind, said in spoken.items():
                if said:
                    lines.append((f"SOU_E{eid}_{kind}_{lang}", lang, said))
    return lines


def manifest(build):
    build = pathlib.Path(build)
    lines = ["# Generated by tools/make_audio.py manifest: one line per sound to make."]
    clips = [(name, lang, text) for lang in LANGS for name, text in read_table(lang)] + exercise_lines()
    seen = set()
    table = []
    for name, lang, text in clips:
        if name in seen:
            raise SystemExit(f"make_audio: voice clip {name} is named twice")
        seen.add(name)
        flat = " ".join(text.split())
        write_if_changed(build / "clips" / f"{name}.txt", flat + "\n")
        lines.append(f"vivakor_voice_clip({name} {lang})")
        table.append(f"{name}\t{lang}\t{flat}")
    for name in SOUNDS:
        lines.append(f"vivakor_sound({name})")
    for name, style in music_names().items():
        if name in seen or name in SOUNDS:
            continue
        lines.append(f"vivakor_music({name} {style})")
    write_if_changed(build / "voice_lines.tsv", "\n".join(table) + "\n")
    write_if_changed(build / "audio_manifest.cmake", "\n".join(lines) + "\n")


def run(*args):
    subprocess.run([str(a) for a in args], check=True)


def voice(lang, text, out):
    with tempfile.TemporaryDirectory() as tmp:
        raw = pathlib.Path(tmp) / "raw.wav"
        run("espeak-ng", "-v", LANGS[lang], "-s", "150", "-a", "180", "-f", text, "-w", raw)
        # Mono at the app's rate, levelled, with a breath of silence at both ends.
        run("sox", raw, "-r", RATE, "-c", "1", "-b", "16", out, "norm", "-1", "pad", "0.03", "0.08")


# ---------------------------------------------------------------- effects

def synth(out, seconds, *effect, channels=1):
    # Synthesised at 44.1 kHz (the pluck needs it) and resampled on the way out.
    run("sox", "-q", "-r", 44100, "-c", channels, "-n", "-r", RATE, "-c", "1", "-b", "16", out,
        "synth", seconds, *effect)


def silence(out, samples):
    """Exactly `samples` of silence at the app's rate."""
    raw = pathlib.Path(str(out) + ".raw.wav")
    synth(raw, f"{samples / RATE + 0.02:.6f}", "sine", "1", "vol", "0")
    run("sox", "-q", raw, out, "trim", "0", f"{samples}s")
    raw.unlink()


def concat(out, parts, *effect):
    run("sox", "-q", *parts, out, *effect)


def sound(name, out):
    with tempfile.TemporaryDirectory() as tmp:
        t = pathlib.Path(tmp)
        if name == "clock":
            synth(out, 0.045, "square", 1800, "gain", "-9", "lowpass", 3500, "fade", "0", "0.045", "0.04")
        elif name == "SOU_RIPETIZIONE":
            synth(out, 0.35, "pluck", "E6", "pluck", "B6", "remix", "1-2", "fade", "0", "0.35", "0.3", "norm", "-3",
                  channels=2)
        elif name == "SOU_INSPIRA_PINGPONG":
            synth(out, 1.0, "pinknoise", "gain", "-6", "band", "1400", "900", "fade", "q", "0.8", "1.0", "0.15", "norm", "-8")
        elif name == "SOU_ESPIRA_PINGPONG":
            synth(out, 0.9, "pinknoise", "gain", "-6", "lowpass", "1000", "fade", "q", "0.05", "0.9", "0.75", "norm", "-8")
        elif name in ("SOU_RESPIRO_VELOCE", "SOU_RESPIRO_PROFONDO"):
            fast = name == "SOU_RESPIRO_VELOCE"
            lin, lout, gap = (0.28, 0.32, 0.05) if fast else (2.4, 2.8, 0.4)
            ins, outs, rest = t / "in.wav", t / "out.wav", t / "gap.wav"
            synth(ins, lin, "pinknoise", "gain", "-6", "band", "1400", "900", "fade", "q", lin * 0.8, lin, lin * 0.2, "norm", "-10")
            synth(outs, lout, "pinknoise", "gain", "-6", "lowpass", "1000", "fade", "q", "0.03", lout, lout * 0.8, "norm", "-10")
            synth(rest, gap, "sine", "1", "vol", "0")
            cycle = [ins, rest, outs, rest] * (4 if fast else 1)
            concat(out, cycle)
        else:
            raise SystemExit(f"make_audio: no recipe for sound {name}")


# ---------------------------------------------------------------- music

NOTES = {"C": -9, "D": -7, "E": -5, "F": -4, "G": -2, "A": 0, "B": 2}


def freq(note):
    """'A3', 'C#4' -> Hz."""
    m = re.match(r"^([A-G])(#?)(\d)$", note)
    semis = NOTES[m.group(1)] + (1 if m.group(2) else 0) + (int(m.group(3)) - 4) * 12
    return 440.0 * 2 ** (semis / 12)


# A style: tempo, and per track a pattern of 16 steps a bar over the loop's bars.
# Cells: "." rest, "x" hit, or a note name; "-" holds the previous note one more step.
PROGRESSION = {
    "energia": ["A2", "A2", "F2", "G2"],
    "ritmo": ["D2", "D2", "A#1", "C2"],
    "relax": ["C3", "A2", "F2", "G2"],
}
CHORDS = {"A2": ("A3", "C4", "E4"), "F2": ("F3", "A3", "C4"), "G2": ("G3", "B3", "D4"),
          "D2": ("D3", "F3", "A3"), "A#1": ("A#2", "D3", "F3"), "C2": ("C3", "E3", "G3"),
          "C3": ("C4", "E4", "G4")}


def transpose(note, octaves):
    return note[:-1] + str(int(note[-1]) + octaves)


def style_tracks(style):
    """(bpm, {track: [cells]}) of a style, 4 bars of 16 steps repeated twice."""
    bars = PROGRESSION[style] * 2
    tracks = {"kick": [], "hat": [], "snare": [], "bass": [], "lead": [], "pad": []}
    for root in bars:
        chord = CHORDS[root]
        if style == "energia":
            tracks["kick"] += list("x...x...x...x...")
            tracks["hat"] += list("..x...x...x...x.")
            tracks["snare"] += list("....x.......x...")
            tracks["bass"] += [root if i % 2 == 0 else "." for i in range(16)]
            arp = [chord[0], chord[1], chord[2], transpose(chord[1], 1)]
            tracks["lead"] += [transpose(arp[(i // 2) % 4], 1) if i % 2 == 0 else "-" for i in range(16)]
            tracks["pad"] += ["."] * 16
        elif style == "ritmo":
            tracks["kick"] += list("x.....x.x.......")
            tracks["hat"] += list("x.x.x.x.x.x.x.x.")
            tracks["snare"] += list("....x.......x..x")
            tracks["bass"] += [root, "-", ".", root, ".", ".", root, "-", ".", ".", root, ".", transpose(root, 1),
                               ".", root, "."]
            tracks["lead"] += [transpose(chord[2], 1), "-", "-", ".", transpose(chord[1], 1), "-", ".", ".",
                               transpose(chord[0], 1), "-", "-", "-", ".", ".", ".", "."]
            tracks["pad"] += ["."] * 16
        else:
            tracks["kick"] += list("x.......x.......")
            tracks["hat"] += list("....x.......x...")
            tracks["snare"] += ["."] * 16
            tracks["bass"] += [root] + ["-"] * 7 + [root] + ["-"] * 7
            tracks["lead"] += [transpose(chord[(i // 4) % 3], 1) if i % 4 == 0 else "-" for i in range(16)]
            tracks["pad"] += ["P:" + root] + ["-"] * 15
    bpm = {"energia": 128, "ritmo": 120, "relax": 96}[style]
    return bpm, tracks


def render_hit(track, cell, seconds, out):
    """One event of `seconds` (cut or padded to exactly that length later)."""
    if track == "kick":
        synth(out, 0.22, "sine", "130:42", "fade", "0", "0.22", "0.18", "gain", "-2")
    elif track == "hat":
        synth(out, 0.05, "whitenoise", "gain", "-6", "highpass", "7000", "fade", "0", "0.05", "0.045", "gain", "-16")
    elif track == "snare":
        synth(out, 0.16, "pinknoise", "band", "1800", "1400", "fade", "0", "0.16", "0.14", "gain", "-8")
    elif track == "bass":
        synth(out, seconds, "square", f"{freq(cell):.2f}", "gain", "-15", "lowpass", "700",
              "fade", "0.005", seconds, "0.04")
    elif track == "lead":
        synth(out, seconds, "pluck", f"{freq(cell):.2f}", "fade", "0", seconds, min(0.1, seconds / 3), "gain", "-13")
    elif track == "pad":
        chord = CHORDS[cell[2:]]
        synth(out, seconds, *sum((["sine", f"{freq(n):.2f}"] for n in chord), []), "remix", "1-3",
              "fade", "q", "0.4", seconds, "0.6", "gain", "-16", channels=3)


def music(style, out):
    bpm, tracks = style_tracks(style)
    step = round(RATE * 60 / bpm / 4)          # samples in a sixteenth
    with tempfile.TemporaryDirectory() as tmp:
        t = pathlib.Path(tmp)
        made = {}
        mixed = []
        rest = t / "rest.wav"
        silence(rest, step)
        for track, cells in tracks.items():
            if all(c in ".-" for c in cells):
                continue
            parts = []
            i = 0
            while i < len(cells):
                cell, n = cells[i], 1
                while i + n < len(cells) and cells[i + n] == "-":
                    n += 1
                if cell in ".-":
                    parts += [rest] * n
                else:
                    key = (track, cell, n)
                    if key not in made:
                        raw, fixed = t / f"{len(made)}r.wav", t / f"{len(made)}.wav"
                        render_hit(track, cell, n * step / RATE, raw)
                        if (n, "rest") not in made:
                            made[(n, "rest")] = t / f"rest{n}.wav"
                            silence(made[(n, "rest")], n * step)
                        # Laid over silence of the event's length, then cut to it exactly.
                        run("sox", "-q", "-m", "-v", "1", raw, "-v", "1", made[(n, "rest")], fixed,
                            "trim", "0", f"{n * step}s")
                        made[key] = fixed
                    parts.append(made[key])
                i += n
            track_file = t / f"track_{track}.wav"
            concat(track_file, parts)
            mixed.append(track_file)
        run("sox", "-q", "-m", *mixed, "-b", "16", out, "norm", "-2")


def main():
    p = argparse.ArgumentParser()
    sub = p.add_subparsers(dest="cmd", required=True)
    m = sub.add_parser("manifest")
    m.add_argument("--build", required=True)
    v = sub.add_parser("voice")
    v.add_argument("--lang", choices=sorted(LANGS), required=True)
    v.add_argument("--text", required=True)
    v.add_argument("--out", required=True)
    s = sub.add_parser("sound")
    s.add_argument("name")
    s.add_argument("--out", required=True)
    mu = sub.add_parser("music")
    mu.add_argument("style", choices=STYLES)
    mu.add_argument("--out", required=True)
    a = p.parse_args()
    if a.cmd == "manifest":
        manifest(a.build)
    elif a.cmd == "voice":
        voice(a.lang, a.text, a.out)
    elif a.cmd == "sound":
        sound(a.name, a.out)
    else:
        music(a.style, a.out)
    return 0


if __name__ == "__main__":
    sys.exit(main())

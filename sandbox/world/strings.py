"""The string table's hand-written rows, read from sandbox/texts/, and the banned words."""

from pathlib import Path

from sandbox.world.builder import LANGUAGES
from sandbox.world.schema import STRING_TABLE

TEXTS_FOLDER = Path(__file__).parent.parent / "texts"

# By the platform's language number.
BANNED_WORDS = {10: ("idiot", "stupid", "moron", "scammer", "🖕"), 22: ("ばか", "あほ"), 23: ("바보", "멍청이")}


def parse(path):
    """Gives key -> language code -> text for one file of `key = text` and `key.ko = text` lines."""
    texts = {}
    for number, line in enumerate(path.read_text(encoding="utf-8").split("\n"), 1):
        if not line.strip() or line.startswith("#"):
            continue
        name, equals, text = (piece.strip() for piece in line.partition("="))
        key, _, code = name.rpartition(".")
        if code not in LANGUAGES:
            key, code = name, "en"
        if not equals or code in texts.get(key, ()) or (code != "en" and key not in texts):
            raise ValueError(f"{path}:{number}: expected a new `key = text`, or a translation of one above")
        texts.setdefault(key, {})[code] = _unescape(text)
    return texts


def _unescape(text):
    if len(text) > 1 and text[0] == text[-1] == '"':
        text = text[1:-1]
    return text.replace("\\n", "\n")


def build(world):
    world.add(STRING_TABLE, "#code", languages=LANGUAGES)
    world.add(STRING_TABLE, "#show", languages=["1"] * len(LANGUAGES))

    # Features share some keys. The first file by name supplies such a text, so that the game always builds.
    for path in sorted(TEXTS_FOLDER.glob("*.txt")):
        for key, languages in parse(path).items():
            if key not in world.tables[STRING_TABLE]:
                world.text(key, languages.pop("en"), **languages)

    words = [(word, culture) for culture, words in BANNED_WORDS.items() for word in words]
    for key, (word, culture) in enumerate(words, 1):
        world.add("IG_banned_word", key, szWord=word, dwType=1, dwCulture=culture)

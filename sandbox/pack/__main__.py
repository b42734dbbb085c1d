import argparse
from pathlib import Path

from sandbox import pack

parser = argparse.ArgumentParser(prog="python3 -m sandbox.pack", description=pack.__doc__)
parser.add_argument("folder", type=Path, help="receives tables.zip and resources/table.json/")
pack.write(parser.parse_args().folder)

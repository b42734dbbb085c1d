"""The server's rules, one module a feature. Every module here is loaded, so a new one needs no entry anywhere."""

import importlib
import pkgutil


def load():
    for module in pkgutil.iter_modules(__path__):
        importlib.import_module(f"{__name__}.{module.name}")

"""A skin's own sound or music source: a Python module named by its file path, which imports the
shared kit (wavsynth, voices, lounge, feels) from this folder."""

import importlib.util
import os


def load(path):
    name = os.path.splitext(os.path.basename(path))[0]
    spec = importlib.util.spec_from_file_location(name, path)
    module = importlib.util.module_from_spec(spec)
    spec.loader.exec_module(module)
    return module

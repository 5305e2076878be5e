"""The build of the PyQt6.Outfitter and PyQt5.Outfitter modules.

The Qt major of the qmake that sip-build is given picks the module: PyQt6.Outfitter against the
library's Qt 6 build (libOutfitterQt6, headers in include/OutfitterQt6) or PyQt5.Outfitter against
its Qt 5 build.
"""

import importlib
import os

from pyqtbuild import PyQtBindings, PyQtProject
from sipbuild import Option


class OutfitterProject(PyQtProject):
    """The project: one module, for the PyQt of the chosen Qt major."""

    def __init__(self):
        super().__init__()
        self.bindings_factories = [OutfitterBindings]

    def get_options(self):
        options = super().get_options()
        options.append(Option('outfitter_incdir', metavar="DIR",
                help="the folder that holds outfitter.h (default: the system's "
                        "include/OutfitterQt6 or include/OutfitterQt5)"))
        options.append(Option('outfitter_libdir', metavar="DIR",
                help="the folder that holds libOutfitterQt6 or libOutfitterQt5 (default: the "
                        "linker's own search path)"))
        return options

    def apply_user_defaults(self, tool):
        super().apply_user_defaults(tool)
        major = self.builder.qt_version >> 16
        if major in (5, 6):
            self.metadata['name'] = 'PyQt{}-Outfitter'.format(major)
            self.metadata['requires-dist'] = 'PyQt{}'.format(major)
            self.name = self.metadata['name']
            # PyQt's own .sip files, wherever this Python finds PyQt.
            pyqt = importlib.import_module('PyQt{}'.format(major))
            for folder in pyqt.__path__:
                bindings = os.path.join(folder, 'bindings')
                if os.path.isdir(os.path.join(bindings, 'QtWidgets')):
                    self.sip_include_dirs.append(bindings)
                    break


class OutfitterBindings(PyQtBindings):
    """The bindings of QtToolBarManager and Outfitter."""

    def __init__(self, project):
        super().__init__(project, 'Outfitter')

    def apply_user_defaults(self, tool):
        project = self.project
        major = project.builder.qt_version >> 16
        if major == 0:
            # Tools that build nothing (sdist) do not ask qmake.
            major = 6
        if major not in (5, 6):
            raise ValueError("the bindings need Qt 5 or Qt 6, not Qt {}".format(major))
        self.sip_file = os.path.join('Outfitter', 'Outfitter{}mod.sip'.format(major))
        self.tags = ['Outfitter_PyQt{}'.format(major)]
        self.libraries.append('OutfitterQt{}'.format(major))
        if project.outfitter_incdir:
            self.include_dirs.append(os.path.abspath(project.outfitter_incdir))
        else:
            self.include_dirs.append(
                    os.path.join(project.builder.qt_configuration.get('QT_INSTALL_PREFIX', '/usr'),
                            'include', 'OutfitterQt{}'.format(major)))
        if project.outfitter_libdir:
            libdir = os.path.abspath(project.outfitter_libdir)
            self.library_dirs.append(libdir)
        self.pep484_pyi = True
        # The library's headers need C++17.
        self.builder_settings.append('CONFIG += c++17')
        self.builder_settings.append('QT += widgets')
        # The compiler and linker flags of a package build (hardening, debugging symbols).
        for variable, setting in (('CXXFLAGS', 'QMAKE_CXXFLAGS'), ('CPPFLAGS', 'QMAKE_CXXFLAGS'),
                                  ('LDFLAGS', 'QMAKE_LFLAGS')):
            if os.environ.get(variable):
                self.builder_settings.append('{} += {}'.format(setting, os.environ[variable]))
        super().apply_user_defaults(tool)

"""The PyQt the suite runs against: PyQt6, or PyQt5 when OUTFITTER_PYQT is 5."""

import importlib
import os

PYQT = 'PyQt' + os.environ.get('OUTFITTER_PYQT', '6')

QtCore = importlib.import_module(PYQT + '.QtCore')
QtGui = importlib.import_module(PYQT + '.QtGui')
QtWidgets = importlib.import_module(PYQT + '.QtWidgets')
QtTest = importlib.import_module(PYQT + '.QtTest')
sip = importlib.import_module(PYQT + '.sip')
_module = importlib.import_module(PYQT + '.Outfitter')
# The module under test, not one the system may have installed beside PyQt.
if os.environ.get('OUTFITTER_PYTHON_SITE'):
    assert os.path.realpath(_module.__file__).startswith(
            os.path.realpath(os.environ['OUTFITTER_PYTHON_SITE']) + os.sep), _module.__file__
Outfitter = _module.Outfitter
QtToolBarManager = _module.QtToolBarManager

# QAction moved from QtWidgets to QtGui in Qt 6.
QAction = getattr(QtGui, 'QAction', None) or QtWidgets.QAction
Option = Outfitter.Option
LeftButton = QtCore.Qt.MouseButton.LeftButton


def process_deferred_deletes():
    QtCore.QCoreApplication.sendPostedEvents(None, QtCore.QEvent.Type.DeferredDelete)
    QtCore.QCoreApplication.processEvents()

# No option: PyQt6 folds the flags type into its enum.Flag, PyQt5 keeps QFlags.
NO_OPTIONS = Option(0) if hasattr(Option, '__members__') else Outfitter.Options()

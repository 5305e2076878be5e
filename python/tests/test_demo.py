"""The Python demo: its window registers everything, its configure action opens the dialog, and
its arrangement reaches the settings."""

import importlib.util
import os

from qt import Outfitter, QtCore, QtWidgets

DEMO = os.path.join(os.path.dirname(__file__), '..', '..', 'examples', 'python', 'editor.py')


def test_demo(app, tmp_path):
    QtCore.QSettings.setDefaultFormat(QtCore.QSettings.Format.IniFormat)
    QtCore.QSettings.setPath(QtCore.QSettings.Format.IniFormat,
            QtCore.QSettings.Scope.UserScope, str(tmp_path))
    spec = importlib.util.spec_from_file_location('editor', DEMO)
    demo = importlib.util.module_from_spec(spec)
    spec.loader.exec_module(demo)
    editor = demo.Editor()
    editor.show()
    assert editor.manager.autoSaveSettings()
    assert len(editor.manager.toolBars()) == 2
    configure = editor.manager.configureAction()
    assert configure.objectName() == 'options_configure_toolbars'
    configure.trigger()
    dialogs = [d for d in editor.findChildren(Outfitter) if d.isVisible()]
    assert len(dialogs) == 1
    assert dialogs[0].testOption(Outfitter.Option.ActionFilter)
    dialogs[0].findChild(QtWidgets.QPushButton, 'okButton').click()
    editor.close()
    assert QtCore.QSettings().value('Toolbars/toolBars') is not None
    editor.deleteLater()

#!/usr/bin/env python3
"""A small editor whose toolbars the user arranges: the library's dialog from the Settings menu
and the toolbars' context menu, the arrangement kept in QSettings.

It uses PyQt6.Outfitter, or PyQt5.Outfitter where that is the one installed. From a clone,
`./run python-demo` builds the module and starts it. With OUTFITTER_DEMO_QUIT=1 it opens the
dialog once and quits, which shows that everything loads.
"""

import os
import sys

try:
    from PyQt6.Outfitter import Outfitter, QtToolBarManager
    from PyQt6.QtGui import QAction, QKeySequence
    from PyQt6.QtWidgets import QApplication, QMainWindow, QPlainTextEdit
except ImportError:
    from PyQt5.Outfitter import Outfitter, QtToolBarManager
    from PyQt5.QtGui import QKeySequence
    from PyQt5.QtWidgets import QAction, QApplication, QMainWindow, QPlainTextEdit


class Editor(QMainWindow):
    def __init__(self):
        super().__init__()
        self.setWindowTitle('Python Editor')
        text = QPlainTextEdit()
        self.setCentralWidget(text)

        def action(name, label, keys, slot):
            made = QAction(label, self)
            made.setObjectName(name)  # saved arrangements name actions by it
            made.setShortcut(QKeySequence(keys))
            made.triggered.connect(slot)
            return made

        file_bar = self.addToolBar('File')
        file_bar.setObjectName('fileToolBar')
        file_bar.addAction(action('file_clear', 'Clear', 'Ctrl+N', text.clear))
        edit_bar = self.addToolBar('Edit')
        edit_bar.setObjectName('editToolBar')
        for name, label, keys, slot in (('edit_undo', 'Undo', 'Ctrl+Z', text.undo),
                                        ('edit_redo', 'Redo', 'Ctrl+Shift+Z', text.redo),
                                        ('edit_cut', 'Cut', 'Ctrl+X', text.cut),
                                        ('edit_copy', 'Copy', 'Ctrl+C', text.copy),
                                        ('edit_paste', 'Paste', 'Ctrl+V', text.paste)):
            edit_bar.addAction(action(name, label, keys, slot))

        self.manager = QtToolBarManager(self)
        self.manager.setMainWindow(self)
        self.manager.addToolBar(file_bar, 'File')
        self.manager.addToolBar(edit_bar, 'Edit')
        # Offered by the dialog, on no toolbar at first.
        self.manager.addAction(action('view_zoom_in', 'Zoom In', 'Ctrl++', text.zoomIn), 'View')
        self.manager.addAction(action('view_zoom_out', 'Zoom Out', 'Ctrl+-', text.zoomOut), 'View')
        # Every option of the dialog; it also becomes the toolbars' context menu's last entry.
        configure = Outfitter.createConfigureAction(self.manager, self)
        self.menuBar().addMenu('&Settings').addAction(configure)
        # Restores now, saves from now on; turns the toolbars' context menu on.
        self.manager.setAutoSaveSettings()


def main():
    app = QApplication(sys.argv)
    app.setOrganizationName('Outfitter')
    app.setApplicationName('python-editor')
    Outfitter.installTranslations()  # the dialog in the user's language
    editor = Editor()
    editor.show()
    if os.environ.get('OUTFITTER_DEMO_QUIT') == '1':
        return quit_at_once(app, editor)
    return app.exec()


def quit_at_once(app, editor):
    """Opens the dialog as a user would, closes it and quits: 0 when all of it worked."""
    configure = editor.manager.configureAction()
    configure.trigger()
    dialogs = [d for d in editor.findChildren(Outfitter) if d.isVisible()]
    for dialog in dialogs:
        dialog.close()
    editor.close()
    app.processEvents()
    if len(dialogs) != 1:
        print('editor.py: the configure action opened no dialog', file=sys.stderr)
        return 1
    print('editor.py: the window and its dialog opened; quitting')
    return 0


if __name__ == '__main__':
    sys.exit(main())

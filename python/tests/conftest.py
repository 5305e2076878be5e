"""Fixtures of the Python suite: one application, a main window like the C++ state writer's, and
a check that no test leaves a Qt warning behind."""

import gc
import os
import subprocess

import pytest

import savedstate

from qt import QAction, QtCore, QtWidgets, QtToolBarManager


@pytest.fixture(scope='session')
def app():
    application = QtWidgets.QApplication.instance() or QtWidgets.QApplication(['outfitter-tests'])
    application.setOrganizationName('OutfitterTests')
    application.setApplicationName('python')
    yield application


# What the offscreen platform says about itself.
PLATFORM_MESSAGES = {'This plugin does not support propagateSizeHints()'}


class Warnings:
    """The Qt warnings a test produced; expect() names the ones it asks for."""

    def __init__(self):
        self.messages = []
        self.expected = []

    def handler(self, kind, context, message):
        if kind != QtCore.QtMsgType.QtDebugMsg and message not in PLATFORM_MESSAGES:
            self.messages.append(message)

    def expect(self, message):
        self.expected.append(message)


@pytest.fixture(autouse=True)
def qt_warnings(app):
    warnings = Warnings()
    QtCore.qInstallMessageHandler(warnings.handler)
    yield warnings
    gc.collect()
    QtCore.QCoreApplication.processEvents()
    QtCore.qInstallMessageHandler(None)
    unexpected = [m for m in warnings.messages if m not in warnings.expected]
    assert unexpected == []


class Editor:
    """The main window of the state writer: File and Edit toolbars, Zoom In on none."""

    def __init__(self):
        self.window = QtWidgets.QMainWindow()
        self.window.setObjectName('MainWindow')
        self.manager = QtToolBarManager(self.window)
        self.manager.setMainWindow(self.window)
        self.actions = {}
        for name, text in (('file_new', 'New'), ('file_open', 'Open'), ('file_save', 'Save'),
                ('edit_cut', 'Cut'), ('edit_copy', 'Copy'), ('edit_paste', 'Paste'),
                ('view_zoom_in', 'Zoom In')):
            action = QAction(text, self.window)
            action.setObjectName(name)
            self.actions[name] = action
        self.file_bar = self.tool_bar('fileToolBar', 'File')
        self.file_bar.addAction(self.actions['file_new'])
        self.file_bar.addAction(self.actions['file_open'])
        self.file_bar.addSeparator()
        self.file_bar.addAction(self.actions['file_save'])
        self.edit_bar = self.tool_bar('editToolBar', 'Edit')
        for name in ('edit_cut', 'edit_copy', 'edit_paste'):
            self.edit_bar.addAction(self.actions[name])
        self.manager.addToolBar(self.file_bar, 'File')
        self.manager.addToolBar(self.edit_bar, 'Edit')
        self.manager.addAction(self.actions['view_zoom_in'], 'View')

    def tool_bar(self, name, title):
        tool_bar = QtWidgets.QToolBar(title, self.window)
        tool_bar.setObjectName(name)
        self.window.addToolBar(tool_bar)
        return tool_bar


@pytest.fixture
def editor(app):
    made = Editor()
    yield made
    made.window.close()
    made.window.deleteLater()
    QtCore.QCoreApplication.sendPostedEvents(None, QtCore.QEvent.Type.DeferredDelete)


@pytest.fixture
def state_writer():
    """Runs the C++ state writer: returns (restore result, saved state split by savedstate)."""
    program = os.environ.get('OUTFITTER_STATEWRITER')
    if not program:
        pytest.fail('OUTFITTER_STATEWRITER names no state writer program')

    def run(extended=False, version=0, restore=None):
        args = [program, '--version', str(version)]
        if extended:
            args.append('--extended')
        if restore is not None:
            args += ['--restore', bytes(restore).hex()]
        env = dict(os.environ, QT_QPA_PLATFORM='offscreen')
        lines = subprocess.run(args, check=True, capture_output=True, text=True,
                env=env).stdout.split('\n')
        return lines[0], savedstate.split(bytes.fromhex(lines[1]))

    return run

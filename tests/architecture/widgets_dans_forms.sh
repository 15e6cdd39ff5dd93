#!/bin/sh
# Fails when a file outside the forms layer (src/platform/forms) and the engine window's stand-in
# (src/platform/enginewindow, a top-level window of its own) includes a Qt Widgets header.
src=$1
widgets='QtWidgets|QApplication|QWidget|QMainWindow|QMdi[A-Za-z]*|QLabel|QPushButton|QAbstractButton|QCheckBox|QRadioButton|QComboBox|QListWidget|QLineEdit|QPlainTextEdit|QTextEdit|QSlider|QTab[A-Za-z]*|QGroupBox|QMenu|QMenuBar|QAction|QMessageBox|QInputDialog|QDialog|QLayout|QVBoxLayout|QHBoxLayout|QFrame|QScrollArea'
found=0
for f in $(grep -rlE "#include *[<\"]($widgets)[>\"]" "$src" | grep -v -e "^$src/platform/forms/" -e "^$src/platform/enginewindow/"); do
  # QAction lives in Qt Gui since Qt 6; only report Widgets classes proper.
  if grep -nE "#include *[<\"]($widgets)[>\"]" "$f" | grep -vE '[<"]QAction[>"]'; then echo "  in $f"; found=1; fi
done
exit $found

/*
 * The constructor pushes the wait override cursor and the destructor pops it, so nested objects
 * stack.
 */
#include "uCursorEspera.h"

#include <QApplication>

TCursorEspera::TCursorEspera() { QApplication::setOverrideCursor(Qt::WaitCursor); }

TCursorEspera::~TCursorEspera() { QApplication::restoreOverrideCursor(); }

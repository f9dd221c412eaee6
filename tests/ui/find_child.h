#pragma once
// The one way the window tests reach a control that its window keeps to
// itself: by its class and object name.

#include <QObject>
#include <QString>
#include <QtGlobal>

namespace solmon::ui::testing {

// The child of `parent` of class T named `name` (any name when empty); a
// test that asks for one that is not there stops with what it asked for.
template <class T>
T* FindChild(const QObject& parent, const char* name = "") {
  T* child = parent.findChild<T*>(*name ? QString::fromLatin1(name) : QString());
  if (!child)
    qFatal("%s has no %s named \"%s\"", parent.metaObject()->className(), T::staticMetaObject.className(),
           name);
  return child;
}

}  // namespace solmon::ui::testing

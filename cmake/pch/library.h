// Headers that most sources of a library include, parsed once per library: each is a system or
// Qt header that the sources include themselves as well, so a source compiles the same with or
// without this file.
#include <algorithm>
#include <atomic>
#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#ifdef QT_CORE_LIB
#include <QByteArray>
#include <QCoreApplication>
#include <QEvent>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QSharedPointer>
#include <QString>
#include <QStringList>
#include <QThread>
#include <QTimer>

#ifdef QT_GUI_LIB
#include <QColor>
#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QRect>
#endif

#ifdef QT_WIDGETS_LIB
#include <QDialog>
#include <QLabel>
#include <QPushButton>
#include <QWidget>
#endif
#endif

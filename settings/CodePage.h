#pragma once
#include <QByteArray>
#include <QString>

// Texts in files are Windows-1250. A character the code page lacks is written as '?'.
QByteArray ToCp1250(const QString& text);
QString FromCp1250(const QByteArray& bytes);

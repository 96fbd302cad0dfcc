#pragma once

#include <QCoreApplication>
#include <QString>

// The program's folder in a build, where "skin.zip" and the stand-in
// programs are: DADOVIZUD_BIN_DIR, else the "bin" folder beside the
// benchmarks' folder.
inline QString ProgramFolder()
{
    const QString fromEnvironment = qEnvironmentVariable("DADOVIZUD_BIN_DIR");
    return fromEnvironment.isEmpty() ? QCoreApplication::applicationDirPath() + QStringLiteral("/../bin")
                                     : fromEnvironment;
}

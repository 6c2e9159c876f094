// SPDX-FileCopyrightText: 2026 Orbelo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shownfaces.h"

#include "facefallback.h"

#include <QByteArray>
#include <QByteArrayList>
#include <QFile>
#include <QFontDatabase>
#include <QGuiApplication>

#include <fontconfig/fontconfig.h>

#include <memory>
#include <utility>

// Qt reads its fonts from fontconfig's current configuration. Before Qt
// starts, the player's configuration is loaded with all its fonts, read from
// fontconfig's caches, and asked which files hold the numbers' face: a
// look-up, not the enumeration that fills Qt's database. The same
// configuration (the same rules, so the face is drawn with the same hinting
// and anti-aliasing) is then left holding those files alone, and made the
// one Qt reads.

namespace {

template<typename T, void (*release)(T *)>
struct Release
{
    void operator()(T *object) const { release(object); }
};
using Config = std::unique_ptr<FcConfig, Release<FcConfig, FcConfigDestroy>>;
using Pattern = std::unique_ptr<FcPattern, Release<FcPattern, FcPatternDestroy>>;
using ObjectSet = std::unique_ptr<FcObjectSet, Release<FcObjectSet, FcObjectSetDestroy>>;
using FontSet = std::unique_ptr<FcFontSet, Release<FcFontSet, FcFontSetDestroy>>;

QByteArray fileOf(const FcPattern *font)
{
    FcChar8 *file = nullptr;
    return FcPatternGetString(font, FC_FILE, 0, &file) == FcResultMatch ? QByteArray(reinterpret_cast<char *>(file))
                                                                         : QByteArray();
}

// Every file of the family among the player's fonts, each once (a
// collection lists its file for each of its faces).
QByteArrayList filesOfFamily(FcConfig *fonts, const char *family)
{
    const Pattern pattern(FcPatternCreate());
    FcPatternAddString(pattern.get(), FC_FAMILY, reinterpret_cast<const FcChar8 *>(family));
    const ObjectSet objects(FcObjectSetBuild(FC_FILE, nullptr));
    const FontSet found(FcFontList(fonts, pattern.get(), objects.get()));
    QByteArrayList files;
    for (int i = 0; found && i < found->nfont; ++i) {
        const QByteArray file = fileOf(found->fonts[i]);
        if (!files.contains(file))
            files << file;
    }
    return files;
}

// The file fontconfig gives for the family under the player's rules: what
// Qt draws a family in that no font of its database bears the name of.
QByteArray matchedFile(FcConfig *fonts, const char *family)
{
    const Pattern pattern(FcPatternCreate());
    FcPatternAddString(pattern.get(), FC_FAMILY, reinterpret_cast<const FcChar8 *>(family));
    FcConfigSubstitute(fonts, pattern.get(), FcMatchPattern);
    FcDefaultSubstitute(pattern.get());
    FcResult result = FcResultNoMatch;
    const Pattern match(FcFontMatch(fonts, pattern.get(), &result));
    return match ? fileOf(match.get()) : QByteArray();
}

// The files of the numbers' face: those of the first number face the player
// has, else the file of the generic serif.
QByteArrayList numberFaceFiles(FcConfig *fonts)
{
    for (const char *face : numberFaces) {
        const QByteArrayList files = filesOfFamily(fonts, face);
        if (!files.isEmpty())
            return files;
    }
    const QByteArray serif = matchedFile(fonts, numberFaceLastResort);
    return serif.isEmpty() ? QByteArrayList() : QByteArrayList{serif};
}

// The player's configuration, with every font of theirs taken in as its
// application fonts, which can be let go again: its system fonts, once read,
// stay for good. fontconfig reads them from its caches.
Config withEveryFont()
{
    Config config(FcInitLoadConfig());
    if (!config)
        return config;
    // The folders are listed first, since each read adds those below it.
    QByteArrayList folders;
    FcStrList *configured = FcConfigGetFontDirs(config.get());
    while (const FcChar8 *folder = FcStrListNext(configured))
        folders << QByteArray(reinterpret_cast<const char *>(folder));
    FcStrListDone(configured);
    for (const QByteArray &folder : std::as_const(folders))
        FcConfigAppFontAddDir(config.get(), reinterpret_cast<const FcChar8 *>(folder.constData()));
    return config;
}

// Qt's configuration reads none of the fonts folders as its system fonts:
// a folder's cache, once read, stays mapped for as long as the program runs,
// and one folder may hold thousands of fonts (Noto's does). Every folder and
// file has an absolute name; fontconfig 2.15 lets the fonts of a folder's
// cache through a bare "*".
constexpr char noFontsFolders[] =
    "<fontconfig><selectfont><rejectfont><glob>/*</glob></rejectfont></selectfont></fontconfig>";

} // namespace

void loadOnlyShownFaces()
{
    const Config config = withEveryFont();
    if (!config)
        return;
    const QByteArrayList files = numberFaceFiles(config.get());
    // Unmaps the caches of all the player's fonts again, before Qt starts.
    FcConfigAppFontClear(config.get());
    if (files.isEmpty()
        || !FcConfigParseAndLoadFromMemory(config.get(), reinterpret_cast<const FcChar8 *>(noFontsFolders), FcTrue))
        return;
    // Each file is read anew, as fontconfig reads a font it finds no cache
    // for: a fraction of a millisecond for the few of them.
    for (const QByteArray &file : files)
        FcConfigAppFontAddFile(config.get(), reinterpret_cast<const FcChar8 *>(file.constData()));
    // The faces were chosen once: a font installed meanwhile must not bring
    // every font back at fontconfig's next look for changes.
    FcConfigSetRescanInterval(config.get(), 0);
    // The configuration is fontconfig's own from here; Qt releases it at its
    // end.
    FcConfigSetCurrent(config.get());
}

QFont plainFace()
{
    // Looked up once, in the player's whole configuration: the start left it
    // out of Qt's fonts.
    static const QString family = [] {
        const Config config = withEveryFont();
        // The name Qt's own look gives its font.
        const QByteArray file = config ? matchedFile(config.get(), "Sans Serif") : QByteArray();
        if (file.isEmpty())
            return QString();
        return QFontDatabase::applicationFontFamilies(QFontDatabase::addApplicationFont(QFile::decodeName(file)))
            .value(0);
    }();
    QFont font = QGuiApplication::font();
    if (!family.isEmpty())
        font.setFamily(family);
    return font;
}

void addNumberFace()
{
}

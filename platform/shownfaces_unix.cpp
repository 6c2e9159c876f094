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

#include <algorithm>
#include <iterator>
#include <memory>
#include <utility>

// Qt reads its fonts from fontconfig's current configuration. Before Qt
// starts, the player's configuration is loaded without its fonts, and the
// caches of its fonts folders are looked through for the files of the
// numbers' face: a look-up, not the enumeration that fills Qt's database.
// The same configuration (the same rules, so the face is drawn with the same
// hinting and anti-aliasing) is then given those files alone, and made the
// one Qt reads.

namespace {

template<typename T, void (*release)(T *)>
struct Release
{
    void operator()(T *object) const { release(object); }
};
using Config = std::unique_ptr<FcConfig, Release<FcConfig, FcConfigDestroy>>;
using Pattern = std::unique_ptr<FcPattern, Release<FcPattern, FcPatternDestroy>>;
using FontSet = std::unique_ptr<FcFontSet, Release<FcFontSet, FcFontSetDestroy>>;

QByteArray fileOf(const FcPattern *font)
{
    FcChar8 *file = nullptr;
    return FcPatternGetString(font, FC_FILE, 0, &file) == FcResultMatch ? QByteArray(reinterpret_cast<char *>(file))
                                                                         : QByteArray();
}

// The fonts folders the configuration names, listed before any is read:
// each folder taken in as application fonts adds those below it to the list.
QByteArrayList configuredFolders(FcConfig *config)
{
    QByteArrayList folders;
    FcStrList *configured = FcConfigGetFontDirs(config);
    while (const FcChar8 *folder = FcStrListNext(configured))
        folders << QByteArray(reinterpret_cast<const char *>(folder));
    FcStrListDone(configured);
    return folders;
}

// fontconfig's own test for a family named in a list: the same name, case
// and blanks aside. Thousands of names go through it, without a copy.
bool sameFamily(const char *name, const char *other)
{
    const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c; };
    for (;; ++name, ++other) {
        while (*name == ' ')
            ++name;
        while (*other == ' ')
            ++other;
        if (lower(*name) != lower(*other))
            return false;
        if (!*name)
            return true;
    }
}

// The number faces' files among the player's fonts, face by face, each file
// once (a collection lists its file for each of its faces). The caches of
// their fonts folders are walked as they are: taking them into a
// configuration would check each of thousands of fonts against the player's
// rules on the way, and listing a family would go through them all again.
// fontconfig keeps those checks to itself: a number face that the player's
// rules reject (by its file's name, say) is still found.
class NumberFaceFiles
{
public:
    explicit NumberFaceFiles(FcConfig *fonts) : m_fonts(fonts)
    {
        m_files.resize(std::size(numberFaces));
        for (const QByteArray &folder : configuredFolders(fonts))
            read(folder);
    }

    // Those of the first number face the player has.
    QByteArrayList first() const
    {
        for (const QByteArrayList &files : m_files)
            if (!files.isEmpty())
                return files;
        return {};
    }

private:
    void read(const QByteArray &folder)
    {
        if (m_read.contains(folder))
            return;
        m_read << folder;
        // Reads the folder itself where its cache is missing or out of date,
        // as fontconfig would.
        FcCache *cache = FcDirCacheRead(reinterpret_cast<const FcChar8 *>(folder.constData()), FcFalse, m_fonts);
        if (!cache)
            return;
        // A cache made for the folder under another name (a copied or
        // relocated tree) names its files under that one.
        const bool relocated = folder != reinterpret_cast<const char *>(FcCacheDir(cache));
        if (const FontSet fonts{FcCacheCopySet(cache)}) {
            for (int i = 0; i < fonts->nfont; ++i)
                take(fonts->fonts[i], relocated ? folder : QByteArray());
        }
        QByteArrayList subfolders;
        for (int i = 0; i < FcCacheNumSubdir(cache); ++i)
            subfolders << QByteArray(reinterpret_cast<const char *>(FcCacheSubdir(cache, i)));
        FcDirCacheUnload(cache);
        for (const QByteArray &subfolder : std::as_const(subfolders))
            read(relocated ? folder + '/' + subfolder.mid(subfolder.lastIndexOf('/') + 1) : subfolder);
    }

    void take(FcPattern *font, const QByteArray &relocatedTo)
    {
        FcPatternIter families;
        if (!FcPatternFindIter(font, &families, FC_FAMILY))
            return;
        for (int n = 0, count = FcPatternIterValueCount(font, &families); n < count; ++n) {
            FcValue family;
            if (FcPatternIterGetValue(font, &families, n, &family, nullptr) != FcResultMatch
                || family.type != FcTypeString)
                continue;
            const auto face = std::ranges::find_if(numberFaces, [&family](const char *face) {
                return sameFamily(face, reinterpret_cast<const char *>(family.u.s));
            });
            if (face == std::end(numberFaces))
                continue;
            QByteArray file = fileOf(font);
            if (!relocatedTo.isEmpty())
                file = relocatedTo + file.mid(file.lastIndexOf('/'));
            QByteArrayList &files = m_files[face - std::begin(numberFaces)];
            if (!file.isEmpty() && !files.contains(file))
                files << file;
            return;
        }
    }

    FcConfig *m_fonts;
    QList<QByteArrayList> m_files;
    QByteArrayList m_read;
};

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

// The player's configuration, with every font of theirs taken in as its
// application fonts, which can be let go again: its system fonts, once read,
// stay for good. fontconfig reads them from its caches.
Config withEveryFont()
{
    Config config(FcInitLoadConfig());
    if (!config)
        return config;
    for (const QByteArray &folder : configuredFolders(config.get()))
        FcConfigAppFontAddDir(config.get(), reinterpret_cast<const FcChar8 *>(folder.constData()));
    return config;
}

// The files of the numbers' face: those of the first number face the player
// has, else the file of the generic serif, which only the whole of their
// fonts can tell.
QByteArrayList numberFaceFiles(FcConfig *rules)
{
    const QByteArrayList files = NumberFaceFiles(rules).first();
    if (!files.isEmpty())
        return files;
    const Config config = withEveryFont();
    const QByteArray serif = config ? matchedFile(config.get(), numberFaceLastResort) : QByteArray();
    return serif.isEmpty() ? QByteArrayList() : QByteArrayList{serif};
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
    const Config config(FcInitLoadConfig());
    if (!config)
        return;
    const QByteArrayList files = numberFaceFiles(config.get());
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

/*
 * Reads and writes the XML configuration: the common settings file, one file per tablet model and
 * one file per application preset. Directories come from overrides or fixed defaults kept with the
 * screen source and icon provider in one module-wide Settings record guarded by its mutex. Reading
 * loads a whole file, parses it with QDom and lets small readers fill fields, leaving a field as
 * it was when its attribute is missing or malformed. Writing streams through Writer in a fixed
 * element and attribute order and replaces the file only after all of it was written. loadModel
 * assembles a fresh config with common settings and screen data before assigning it, and
 * saveAllConfiguration writes the model and preset files and then prunes preset files.
 */
#include "config/TLConfigFiles.h"

#include "config/TLSystemLanguage.h"

#include <QCoreApplication>
#include <QDir>
#include <QDomDocument>
#include <QDomElement>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QSet>
#include <QStandardPaths>
#include <QXmlStreamWriter>
#include <algorithm>
#include <cmath>
#include <mutex>

namespace {

// ---- settings of this module ---------------------------------------------------------------

struct Settings {
    // Every access to the fields below goes through this mutex; values are copied out under the
    // lock and used after it is released.
    std::mutex mutex;
    QString defaultDirOverride;
    QString userRootOverride;
    std::shared_ptr<const ITLScreenListSource> screens;
    TLConfigFiles::IconProvider iconProvider;
};

// A function-local static, created on first use.
Settings& settings() {
    static Settings s;
    return s;
}

// The copy of the shared pointer keeps the source alive while it is used without the lock.
std::shared_ptr<const ITLScreenListSource> screenSource() {
    std::lock_guard<std::mutex> lock(settings().mutex);
    return settings().screens;
}

// Each mkpath runs even when an earlier one failed, because the call comes before && ok; the
// result is true only when all three directories exist.
bool makeUserDirs(const QString& root) {
    QDir dir;
    bool ok = dir.mkpath(root);
    ok = dir.mkpath(root + QStringLiteral("/usr")) && ok;
    ok = dir.mkpath(root + QStringLiteral("/app")) && ok;
    return ok;
}

// A name that can be used as a file's base name inside one directory: no separators, no parent.
bool isPlainFileName(const QString& name) {
    // For example "a/b", "..", "" and any name holding a NUL are refused, so the resulting path
    // cannot leave the directory.
    return !name.isEmpty() && name != QLatin1String(".") && name != QLatin1String("..") &&
           !name.contains(QLatin1Char('/')) && !name.contains(QLatin1Char('\\')) && !name.contains(QChar(0));
}

QFileInfoList xmlFiles(const QString& dir) {
    // Hidden files are included, and the list is sorted by name so that loadModel finds the same
    // match on every run.
    return QDir(dir).entryInfoList({QStringLiteral("*.xml")}, QDir::Files | QDir::Hidden, QDir::Name);
}

// ---- files ---------------------------------------------------------------------------------

bool readWholeFile(const QString& path, QByteArray& data) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    data = file.readAll();
    // A read error after opening also counts as failure, even when some bytes were read.
    return file.error() == QFileDevice::NoError;
}

// The old file stays untouched unless the whole new content reached the disk. QSaveFile alone is
// not enough: when the disk fills up part-way, its buffered flush sees a short write without an
// error and commits the truncated file. Writing unbuffered makes every short write visible here.
bool writeWholeFile(const QString& path, const QByteArray& data) {
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return false;
    // cancelWriting drops the temporary file, so the previous file stays as it was; only commit
    // replaces it.
    if (file.write(data) != data.size() || file.error() != QFileDevice::NoError) {
        file.cancelWriting();
        return false;
    }
    return file.commit();
}

// ---- texts ---------------------------------------------------------------------------------

// True for a code point that an XML file cannot carry, or that the XML reader takes for the end of
// its input (U+FFFE, U+FFFF): C0 controls other than tab, line feed and carriage return, and the
// Unicode non-characters (U+FDD0..U+FDEF and the last two code points of every plane).
bool unstorable(uint cp) {
    // Tab (0x09) is kept while 0x01 is dropped; masking with 0xFFFE catches U+FFFE, U+FFFF,
    // U+1FFFE, U+1FFFF and the same pair in every higher plane.
    if (cp < 0x20)
        return cp != 0x09 && cp != 0x0A && cp != 0x0D;
    return (cp >= 0xFDD0 && cp <= 0xFDEF) || (cp & 0xFFFE) == 0xFFFE;
}

// text without the code points a file cannot carry and without unpaired surrogate halves. Applied
// to every text read from a file and to every text written, so a saved record always reads back
// as the same record.
QString storableText(const QString& text) {
    QString out;
    const int n = text.size();
    for (int i = 0; i < n; ++i) {
        const QChar c = text.at(i);
        // A valid surrogate pair is kept or dropped as one code point; the loop skips its low
        // half. Any unpaired half is dropped by the next branch.
        if (c.isHighSurrogate() && i + 1 < n && text.at(i + 1).isLowSurrogate()) {
            if (!unstorable(QChar::surrogateToUcs4(c, text.at(i + 1)))) {
                out.append(c);
                out.append(text.at(i + 1));
            }
            ++i;
        } else if (!c.isSurrogate() && !unstorable(c.unicode())) {
            out.append(c);
        }
    }
    return out;
}

// ---- value encodings -----------------------------------------------------------------------

const QString kTrue = QStringLiteral("true");
const QString kFalse = QStringLiteral("false");

// Always lower case; the readers compare lower-cased text with kTrue.
QString boolText(bool b) {
    return b ? kTrue : kFalse;
}

QString rectText(const QRect& r) {
    return QStringLiteral("%1,%2,%3,%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

// The rect changes only when there are exactly four parts; a part that is not a number reads as 0,
// so "10,20,x,40" gives QRect(10,20,0,40) and "1,2,3" leaves rect unchanged.
bool parseRect(const QString& text, QRect& rect) {
    const QStringList parts = text.split(QLatin1Char(','));
    if (parts.size() != 4)
        return false;
    rect = QRect(parts[0].toInt(), parts[1].toInt(), parts[2].toInt(), parts[3].toInt());
    return true;
}

QString curveText(const TLPressureCurve& c) {
    return QStringLiteral("%1,%2,%3,%4")
        .arg(QString::number(c.start.x(), 'f', 3), QString::number(c.control.x(), 'f', 3),
             QString::number(c.control.y(), 'f', 3), QString::number(c.end.y(), 'f', 3));
}

// A curve with a value that is not a finite number is refused as a whole: the pen processing
// would otherwise compute pressures from NaN or infinity.
bool parseCurve(const QString& text, TLPressureCurve& curve) {
    const QStringList parts = text.split(QLatin1Char(','));
    if (parts.size() != 4)
        return false;
    // Read in double precision (the stored three decimals come back as written) and kept on the
    // unit square, where the curve's numbers have a meaning.
    double v[4];
    // The curve is assigned only after all four values passed, so one bad value leaves the whole
    // curve untouched.
    for (int i = 0; i < 4; ++i) {
        bool ok = false;
        v[i] = parts[i].toDouble(&ok);
        if (!ok || !std::isfinite(v[i]))
            return false;
        // A stored 1.2 becomes 1.0 and -0.1 becomes 0.0.
        v[i] = std::clamp(v[i], 0.0, 1.0);
    }
    curve.start = QPointF(v[0], 0.0);
    curve.control = QPointF(v[1], v[2]);
    curve.end = QPointF(0.0, v[3]);
    return true;
}

// Twelve bytes as two-digit lower-case hex joined by '-', for example "00-41-..." for a first byte
// of 0 and a second of 0x41.
QString identityText(const std::array<quint8, 12>& id) {
    QStringList parts;
    for (quint8 b : id)
        parts << QStringLiteral("%1").arg(b, 2, 16, QLatin1Char('0'));
    return parts.join(QLatin1Char('-'));
}

// Any other part count leaves id unchanged; a part that is not hex reads as 0, and a value above
// 255 keeps only its low 8 bits through the quint8 cast.
bool parseIdentity(const QString& text, std::array<quint8, 12>& id) {
    const QStringList parts = text.split(QLatin1Char('-'));
    if (parts.size() != 12)
        return false;
    for (int i = 0; i < 12; ++i)
        id[size_t(i)] = quint8(parts[i].toUInt(nullptr, 16));
    return true;
}

// Always four hex digits after "0x": 165 gives "0x00a5".
QString usbIdText(quint16 id) {
    return QStringLiteral("0x%1").arg(id, 4, 16, QLatin1Char('0'));
}

// A factor that is not a number leaves the field as it was.
void readFactor(const QDomElement& e, const QString& name, double& factor) {
    // Infinity passes the NaN test and is handed to tlNormalizeCalibrationFactor like any other
    // number.
    if (!e.hasAttribute(name))
        return;
    bool ok = false;
    const double v = e.attribute(name).toDouble(&ok);
    if (ok && !std::isnan(v))
        factor = tlNormalizeCalibrationFactor(v);
}

// Five decimals: 1.05 is written as "1.05000".
QString factorText(double v) {
    return QString::number(v, 'f', 5);
}

// Only the first occurrence is replaced.
void replaceFirst(QString& text, const QString& what, const QString& with) {
    const int at = text.indexOf(what);
    if (at >= 0)
        text.replace(at, what.size(), with);
}

// ---- reading -------------------------------------------------------------------------------

bool parseDocument(const QByteArray& data, QDomElement& root) {
    // root is assigned only when parsing succeeds; a document without a root element also counts
    // as failure.
    QDomDocument doc;
    if (!doc.setContent(data))
        return false;
    root = doc.documentElement();
    return !root.isNull();
}

// Without a type attribute, or with an unknown type, the result is false and action keeps its
// previous value, so callers skip the element.
bool readAction(const QDomElement& e, TLAction& action) {
    if (!e.hasAttribute(QStringLiteral("type")))
        return false;
    const QString type = e.attribute(QStringLiteral("type"));
    // A text of white space alone reads as empty, however it was written (the reader drops such
    // text nodes, but not such character data sections): the writer could not give it back.
    QString text = storableText(e.text());
    if (text.trimmed().isEmpty())
        text.clear();
    if (type == QLatin1String("key")) {
        // The first "Command" and the first "Option" are renamed, then one more "Command":
        // "Command+Option+C;Command+V" becomes "Ctrl+Alt+C;Ctrl+V".
        QString keys = text;
        replaceFirst(keys, QStringLiteral("Command"), QStringLiteral("Ctrl"));
        replaceFirst(keys, QStringLiteral("Option"), QStringLiteral("Alt"));
        replaceFirst(keys, QStringLiteral("Command"), QStringLiteral("Ctrl"));
        action = TLAction(TLActionKey, keys, 0);
    } else if (type == QLatin1String("mouse") || type == QLatin1String("misc")) {
        // Text that is not a number gives code 0.
        action =
            TLAction(type == QLatin1String("mouse") ? TLActionMouse : TLActionMisc, QString(), text.toUInt());
    } else if (type == QLatin1String("run")) {
        action = TLAction(TLActionRun, text, 0);
    } else if (type == QLatin1String("none") || type.isEmpty()) {
        action = TLAction();
    } else {
        return false;
    }
    return true;
}

// Reads the first child element of e as an action.
bool readChildAction(const QDomElement& e, TLAction& action) {
    // Takes the first child element whatever its tag; an element without children fails.
    const QDomElement child = e.firstChildElement();
    return !child.isNull() && readAction(child, action);
}

// A Button without an id is skipped; an id that is not a number reads as 0, and a later Button
// with the same id overwrites the earlier one.
void readButtons(const QDomElement& pen, TLPenConfig& config) {
    for (QDomElement c = pen.firstChildElement(QStringLiteral("Button")); !c.isNull();
         c = c.nextSiblingElement(QStringLiteral("Button"))) {
        if (!c.hasAttribute(QStringLiteral("id")))
            continue;
        TLAction action;
        if (readChildAction(c, action))
            config.buttons[c.attribute(QStringLiteral("id")).toUShort()] = action;
    }
}

void readPen(const QDomElement& pen, TLPenConfig& config) {
    if (pen.hasAttribute(QStringLiteral("model")))
        config.penModel = storableText(pen.attribute(QStringLiteral("model")));
    readButtons(pen, config);
    for (QDomElement c = pen.firstChildElement(); !c.isNull(); c = c.nextSiblingElement()) {
        if (c.tagName() == QLatin1String("Curve")) {
            if (c.hasAttribute(QStringLiteral("param")))
                parseCurve(c.attribute(QStringLiteral("param")), config.curve);
        } else if (c.tagName() == QLatin1String("WorkMode")) {
            // The mode and step change only when a device attribute is present: any value
            // containing "ink" in any case selects pen plus ink, and the step defaults to 5 when
            // absent.
            if (c.hasAttribute(QStringLiteral("device"))) {
                const bool ink =
                    c.attribute(QStringLiteral("device")).toLower().contains(QLatin1String("ink"));
                config.deviceMode = ink ? (TLDeviceModePen | TLDeviceModeInk) : TLDeviceModePen;
                config.step = c.hasAttribute(QStringLiteral("step"))
                                  ? c.attribute(QStringLiteral("step")).toShort()
                                  : 5;
            }
            // Read whether or not device is present; a missing attribute reads as false.
            config.relative = c.attribute(QStringLiteral("relative")).toLower() == kTrue;
        }
    }
}

void readDial(const QDomElement& e, TLTabletConfig& tablet) {
    TLDialSetting dial;
    // A non-numeric index reads as 0; normalizeIndex below brings any other bad value into range.
    dial.index = e.attribute(QStringLiteral("index")).toShort();
    for (QDomElement p = e.firstChildElement(QStringLiteral("ActionPair")); !p.isNull();
         p = p.nextSiblingElement()) {
        // An ActionPair without element children is skipped; otherwise the pair is kept even when
        // neither action can be read, leaving none actions in its place.
        const QDomElement firstElement = p.firstChildElement();
        if (firstElement.isNull())
            continue;
        TLActionPair pair;
        TLAction action;
        if (readAction(firstElement, action))
            pair.first = action;
        const QDomElement secondElement = firstElement.nextSiblingElement();
        // Reset so that a second action that fails to read does not repeat the first one.
        action = TLAction();
        if (!secondElement.isNull() && readAction(secondElement, action))
            pair.second = action;
        dial.pairs.append(pair);
    }
    // An index of 3 with two pairs becomes 0.
    dial.normalizeIndex();
    // A later Dial with the same id replaces the earlier one.
    tablet.dials[e.attribute(QStringLiteral("id")).toUShort()] = dial;
}

// The key, dial and touch children of a "Tablet" element.
void readTabletControls(const QDomElement& e, TLTabletConfig& tablet) {
    const QString id = QStringLiteral("id");
    for (QDomElement c = e.firstChildElement(); !c.isNull(); c = c.nextSiblingElement()) {
        const QString tag = c.tagName();
        // A Key needs both attributes; virtual equal to "true" in any case puts it in softKeys,
        // any other value in hardKeys.
        if (tag == QLatin1String("Key")) {
            if (!c.hasAttribute(id) || !c.hasAttribute(QStringLiteral("virtual")))
                continue;
            TLAction action;
            if (!readChildAction(c, action))
                continue;
            const bool soft = c.attribute(QStringLiteral("virtual")).toLower() == kTrue;
            (soft ? tablet.softKeys : tablet.hardKeys)[c.attribute(id).toUShort()] = action;
        } else if (tag == QLatin1String("Dial")) {
            if (c.hasAttribute(id) && c.hasAttribute(QStringLiteral("index")))
                readDial(c, tablet);
        } else if (tag == QLatin1String("Touch")) {
            // Touch actions are keyed by the event attribute, not by the id.
            if (!c.hasAttribute(id) || !c.hasAttribute(QStringLiteral("event")))
                continue;
            TLAction action;
            if (readChildAction(c, action))
                tablet.touches[c.attribute(QStringLiteral("event")).toUShort()] = action;
        }
    }
}

// Matches substrings, so order and separators do not matter: "pkey,dial" enables hard keys and
// dials.
quint32 enableFlagsOf(const QString& text) {
    quint32 flags = 0;
    if (text.contains(QLatin1String("pkey")))
        flags |= TLEnableHardKeys;
    if (text.contains(QLatin1String("vkey")))
        flags |= TLEnableSoftKeys;
    if (text.contains(QLatin1String("dial")))
        flags |= TLEnableDials;
    if (text.contains(QLatin1String("touch")))
        flags |= TLEnableTouch;
    return flags;
}

void readTablet(const QDomElement& e, TLDeviceConfig& config) {
    if (e.hasAttribute(QStringLiteral("model")))
        config.tabletModel = storableText(e.attribute(QStringLiteral("model")));
    if (e.hasAttribute(QStringLiteral("vid")))
        config.vendorId = e.attribute(QStringLiteral("vid")).toUShort(nullptr, 16);
    if (e.hasAttribute(QStringLiteral("pid")))
        config.productId = e.attribute(QStringLiteral("pid")).toUShort(nullptr, 16);
    // Always replaced: a Tablet element without enable gives no flags.
    config.tablet.enableFlags = enableFlagsOf(e.attribute(QStringLiteral("enable")));
    readTabletControls(e, config.tablet);
}

// Missing Screen attributes give index 0, while a malformed rect or identity leaves the stored
// value; rotation changes only when the attribute is present.
void readMapping(const QDomElement& e, TLMappingConfig& m) {
    for (QDomElement c = e.firstChildElement(); !c.isNull(); c = c.nextSiblingElement()) {
        if (c.tagName() == QLatin1String("Screen")) {
            m.screenIndex = c.attribute(QStringLiteral("id")).toUShort();
            parseIdentity(c.attribute(QStringLiteral("identify")), m.monitorIdentity);
            parseRect(c.attribute(QStringLiteral("rect")), m.screenRect);
            readFactor(c, QStringLiteral("kx"), m.kx);
            readFactor(c, QStringLiteral("ky"), m.ky);
            readFactor(c, QStringLiteral("kcx"), m.kcx);
            readFactor(c, QStringLiteral("kcy"), m.kcy);
        } else if (c.tagName() == QLatin1String("Work")) {
            parseRect(c.attribute(QStringLiteral("rect")), m.workRect);
            if (c.hasAttribute(QStringLiteral("rotation")))
                m.rotation = c.attribute(QStringLiteral("rotation")).toInt();
        }
    }
}

// ---- writing -------------------------------------------------------------------------------

// Streams a document with the attributes of every element in the order they are given, so that
// the same record always gives the same bytes. Elements are opened and closed in document order.
class Writer {
public:
    // m_bytes is declared before m_xml, so the buffer exists when the stream writer is constructed
    // on it. The constructor writes the declaration, turns on four-space indentation and opens the
    // root element.
    explicit Writer(const QString& rootName) : m_xml(&m_bytes) {
        m_xml.setCodec("UTF-8");
        m_xml.writeProcessingInstruction(QStringLiteral("xml"),
                                         QStringLiteral("version=\"1.0\" encoding=\"utf-8\""));
        m_xml.setAutoFormatting(true);
        m_xml.setAutoFormattingIndent(4);
        m_xml.writeStartElement(rootName);
    }

    void start(const QString& tag) { m_xml.writeStartElement(tag); }
    void end() { m_xml.writeEndElement(); }
    void attribute(const QString& name, const QString& value) {
        // Text attributes pass through storableText; the integer overload below needs no
        // filtering.
        m_xml.writeAttribute(name, storableText(value));
    }
    void attribute(const QString& name, qint64 value) { m_xml.writeAttribute(name, QString::number(value)); }

    void addText(const QString& tag, const QString& text) { m_xml.writeTextElement(tag, storableText(text)); }

    void addAction(const TLAction& action) {
        start(QStringLiteral("Action"));
        attribute(QStringLiteral("type"), action.typeName());
        const QString text = storableText(action.commandText());
        // Empty text writes no character data, so the element is empty and reads back as empty
        // text.
        if (!text.isEmpty())
            m_xml.writeCharacters(text);
        end();
    }

    void addButtons(const QMap<quint16, TLAction>& buttons) {
        // Only buttons 1 and 2 are written; any other id in the map is not saved.
        for (quint16 id : {quint16(1), quint16(2)}) {
            if (!buttons.contains(id))
                continue;
            start(QStringLiteral("Button"));
            attribute(QStringLiteral("id"), id);
            addAction(buttons.value(id));
            end();
        }
    }

    void addKeys(const QMap<quint16, TLAction>& keys, bool soft) {
        // QMap iterates in ascending id, so the same keys always give the same output.
        for (auto it = keys.cbegin(); it != keys.cend(); ++it) {
            start(QStringLiteral("Key"));
            attribute(QStringLiteral("id"), it.key());
            attribute(QStringLiteral("virtual"), boolText(soft));
            addAction(it.value());
            end();
        }
    }

    QByteArray bytes() {
        // writeEndDocument closes every element still open, the root included.
        m_xml.writeEndDocument();
        return m_bytes;
    }

private:
    QByteArray m_bytes;
    QXmlStreamWriter m_xml;
};

// Fixed token order joined by ',', which enableFlagsOf reads back into the same flags.
QString enableText(quint32 flags) {
    QStringList tokens;
    if (flags & TLEnableHardKeys)
        tokens << QStringLiteral("pkey");
    if (flags & TLEnableSoftKeys)
        tokens << QStringLiteral("vkey");
    if (flags & TLEnableDials)
        tokens << QStringLiteral("dial");
    if (flags & TLEnableTouch)
        tokens << QStringLiteral("touch");
    return tokens.join(QLatin1Char(','));
}

// ---- loading -------------------------------------------------------------------------------

QString identityOf(const std::array<quint8, 12>& id) {
    // Reads bytes 1 to 7 as local 8-bit text up to the first zero byte, the part that
    // choosePenDisplayMonitor fills from the monitor identity; bytes 0 and 8 to 11 are not used.
    const char* text = reinterpret_cast<const char*>(id.data() + 1);
    return QString::fromLocal8Bit(text, int(qstrnlen(text, 7)));
}

void fillRuntimeScreenFields(const ITLScreenListSource& source, const QList<TLScreenInfo>& screens,
                             TLMappingConfig& m) {
    // With no screens the size comes from the source's primary virtual size instead of the first
    // screen's desktop.
    m.desktopSize = screens.isEmpty() ? source.primaryVirtualSize() : screens.first().physicalDesktop.size();
    m.primaryScreenRect = source.primaryScreenGeometry();
}

// Finds the stored monitor again by its identity, in case the screen list changed order.
void reidentifyMonitor(const QList<TLScreenInfo>& screens, TLMappingConfig& m) {
    // An empty identity or the all-monitors identity leaves the stored index as it is.
    const QString identity = identityOf(m.monitorIdentity);
    if (identity.isEmpty() || identity == tlAllMonitorsIdentity())
        return;
    QList<quint16> candidates;
    // Screen indices in the list start at 1, stored indices at 0.
    for (const TLScreenInfo& s : screens)
        if (s.index >= 1 && s.identity == identity)
            candidates << quint16(s.index - 1);
    if (candidates.isEmpty())
        return;
    // The stored index is kept when it is one of several matches: with matches 1 and 3, a stored 3
    // stays while a stored 0 becomes 1.
    if (candidates.size() == 1 || !candidates.contains(m.screenIndex))
        m.screenIndex = candidates.first();
}

// A pen display starts mapped onto its own monitor.
void choosePenDisplayMonitor(const QList<TLScreenInfo>& screens, TLMappingConfig& m) {
    // Only the first pen-display monitor with an index of 1 or more is used.
    for (const TLScreenInfo& s : screens) {
        if (!s.penDisplayMonitor || s.index < 1)
            continue;
        const quint16 index = quint16(s.index - 1);
        m.screenIndex = index;
        m.monitorIdentity.fill(0);
        m.monitorIdentity[0] = quint8(index);
        const QByteArray identity = s.identity.toLocal8Bit();
        // The identity text is cut to 7 bytes; a shorter one leaves zeros, which identityOf treats
        // as its end.
        for (int i = 0; i < 7 && i < identity.size(); ++i)
            m.monitorIdentity[size_t(1 + i)] = quint8(identity[i]);
        for (int i = 0; i < 4; ++i)
            m.monitorIdentity[size_t(8 + i)] = quint8(s.productCode >> (8 * i));
        return;
    }
}

bool loadModel(const QString& dir, const QString& model, TLDeviceConfig& config, bool userFile) {
    // Everything is built in a fresh config so that a failed load leaves config untouched; the
    // common settings come from the default comm.xml, and defaults stay when that file cannot be
    // read.
    TLDeviceConfig fresh;
    TLConfigFiles::readCommonSettings(fresh.common);
    bool found = false;
    for (const QFileInfo& file : xmlFiles(dir)) {
        // The model is matched case-insensitively against the file's base name; a matching file
        // that fails to parse does not stop the search.
        if (file.completeBaseName().compare(model, Qt::CaseInsensitive) == 0 &&
            TLConfigFiles::readModelFile(file.filePath(), fresh)) {
            found = true;
            break;
        }
    }
    if (!found)
        return false;
    // Screen fields are filled only when a screen source has been set.
    if (const auto source = screenSource()) {
        const QList<TLScreenInfo> screens = source->screenList(false);
        fillRuntimeScreenFields(*source, screens, fresh.mapping);
        // User files look for their stored monitor again; default files of products with an id
        // above 0x1000 get the pen-display monitor.
        if (userFile)
            reidentifyMonitor(screens, fresh.mapping);
        else if (fresh.productId > 0x1000)
            choosePenDisplayMonitor(screens, fresh.mapping);
    }
    config.assignAll(fresh);
    return true;
}

} // namespace

// ---- directories -------------------------------------------------------------------------------

QString TLConfigFiles::defaultConfigDir() {
    {
        std::lock_guard<std::mutex> lock(settings().mutex);
        // A non-empty override wins; setting an empty string brings back the default.
        if (!settings().defaultDirOverride.isEmpty())
            return settings().defaultDirOverride;
    }
    // The default files live under the executable's directory.
    return QCoreApplication::applicationDirPath() + QStringLiteral("/conf/default");
}

QString TLConfigFiles::userConfigRoot() {
    {
        std::lock_guard<std::mutex> lock(settings().mutex);
        if (!settings().userRootOverride.isEmpty())
            return settings().userRootOverride;
    }
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + QStringLiteral("/conf");
}

QString TLConfigFiles::userModelDir() {
    const QString root = userConfigRoot();
    // Creates the root, usr and app directories on every call, whatever the result.
    makeUserDirs(root);
    return root + QStringLiteral("/usr");
}

QString TLConfigFiles::presetDir() {
    const QString root = userConfigRoot();
    makeUserDirs(root);
    return root + QStringLiteral("/app");
}

void TLConfigFiles::setDefaultConfigDirOverride(const QString& dir) {
    std::lock_guard<std::mutex> lock(settings().mutex);
    settings().defaultDirOverride = dir;
}

void TLConfigFiles::setUserConfigRootOverride(const QString& dir) {
    std::lock_guard<std::mutex> lock(settings().mutex);
    settings().userRootOverride = dir;
}

void TLConfigFiles::setScreenListSource(std::shared_ptr<const ITLScreenListSource> source) {
    std::lock_guard<std::mutex> lock(settings().mutex);
    settings().screens = std::move(source);
}

void TLConfigFiles::setIconProvider(IconProvider provider) {
    std::lock_guard<std::mutex> lock(settings().mutex);
    settings().iconProvider = std::move(provider);
}

// ---- common file -----------------------------------------------------------------------------

bool TLConfigFiles::parseCommonSettings(const QByteArray& data, TLCommonSettings& target) {
    QDomElement root;
    if (!parseDocument(data, root))
        return false;
    // Unknown elements are ignored, and a setting without its element keeps the value target
    // already had.
    for (QDomElement e = root.firstChildElement(); !e.isNull(); e = e.nextSiblingElement()) {
        const QString tag = e.tagName();
        // Only "true" in any case counts as true; any other text gives false.
        const bool flag = e.text().toUpper() == QLatin1String("TRUE");
        if (tag == QLatin1String("ShowHotkeyMessage")) {
            target.showHotkeyMessage = flag;
        } else if (tag == QLatin1String("ShowComponentLayout")) {
            target.showComponentLayout = flag;
        } else if (tag == QLatin1String("DisablePenTilt")) {
            target.disablePenTilt = flag;
        } else if (tag == QLatin1String("DisablePenPressure")) {
            target.disablePenPressure = flag;
        } else if (tag == QLatin1String("UseSysScreenOrientation")) {
            target.useSysScreenOrientation = flag;
        } else if (tag == QLatin1String("Language")) {
            // A value outside TLLanguageEnglish..TLLanguageSpanish falls back to the system
            // default language; text that is not a number reads as 0 and is judged by the same
            // range.
            const int language = e.text().toInt();
            target.language = language < TLLanguageEnglish || language > TLLanguageSpanish
                                  ? tlSystemDefaultLanguage()
                                  : language;
        }
    }
    return true;
}

QByteArray TLConfigFiles::commonSettingsDocument(const TLCommonSettings& s) {
    Writer w(QStringLiteral("Configure"));
    w.addText(QStringLiteral("ShowHotkeyMessage"), boolText(s.showHotkeyMessage));
    w.addText(QStringLiteral("ShowComponentLayout"), boolText(s.showComponentLayout));
    w.addText(QStringLiteral("DisablePenTilt"), boolText(s.disablePenTilt));
    w.addText(QStringLiteral("DisablePenPressure"), boolText(s.disablePenPressure));
    w.addText(QStringLiteral("UseSysScreenOrientation"), boolText(s.useSysScreenOrientation));
    w.addText(QStringLiteral("Language"), QString::number(s.language));
    return w.bytes();
}

bool TLConfigFiles::readCommonSettings(TLCommonSettings& target, const QString& path) {
    QByteArray data;
    // An empty path means comm.xml in the user root; reading creates no directories.
    const QString file = path.isEmpty() ? userConfigRoot() + QStringLiteral("/comm.xml") : path;
    return readWholeFile(file, data) && parseCommonSettings(data, target);
}

bool TLConfigFiles::writeCommonSettings(const TLCommonSettings& settings, const QString& path) {
    QString file = path;
    if (file.isEmpty()) {
        const QString root = userConfigRoot();
        // Writing to the default location creates the directories first so the file has somewhere
        // to go.
        makeUserDirs(root);
        file = root + QStringLiteral("/comm.xml");
    }
    return writeWholeFile(file, commonSettingsDocument(settings));
}

// ---- model file ------------------------------------------------------------------------------

bool TLConfigFiles::parseModel(const QByteArray& data, TLDeviceConfig& config) {
    QDomElement root;
    if (!parseDocument(data, root))
        return false;
    for (QDomElement e = root.firstChildElement(); !e.isNull(); e = e.nextSiblingElement()) {
        const QString tag = e.tagName();
        // Pen and Tablet match in any case, Mapping only as written.
        if (tag.toUpper() == QLatin1String("PEN"))
            readPen(e, config.pen);
        else if (tag.toUpper() == QLatin1String("TABLET"))
            readTablet(e, config);
        else if (tag == QLatin1String("Mapping"))
            readMapping(e, config.mapping);
    }
    return true;
}

QByteArray TLConfigFiles::modelDocument(const TLDeviceConfig& c) {
    Writer w(QStringLiteral("Configure"));

    w.start(QStringLiteral("Pen"));
    w.attribute(QStringLiteral("model"), c.pen.penModel);
    w.addButtons(c.pen.buttons);
    w.start(QStringLiteral("Curve"));
    w.attribute(QStringLiteral("param"), curveText(c.pen.curve));
    w.end();
    w.start(QStringLiteral("WorkMode"));
    w.attribute(QStringLiteral("device"),
                (c.pen.deviceMode & TLDeviceModeInk) ? QStringLiteral("pen|ink") : QStringLiteral("pen"));
    w.attribute(QStringLiteral("relative"), boolText(c.pen.relative));
    w.attribute(QStringLiteral("step"), c.pen.step);
    w.end();
    w.end();

    w.start(QStringLiteral("Tablet"));
    w.attribute(QStringLiteral("model"), c.tabletModel);
    w.attribute(QStringLiteral("vid"), usbIdText(c.vendorId));
    w.attribute(QStringLiteral("pid"), usbIdText(c.productId));
    w.attribute(QStringLiteral("enable"), enableText(c.tablet.enableFlags));
    w.addKeys(c.tablet.hardKeys, false);
    w.addKeys(c.tablet.softKeys, true);
    for (auto it = c.tablet.dials.cbegin(); it != c.tablet.dials.cend(); ++it) {
        w.start(QStringLiteral("Dial"));
        w.attribute(QStringLiteral("id"), it.key());
        w.attribute(QStringLiteral("index"), it.value().index);
        for (const TLActionPair& pair : it.value().pairs) {
            w.start(QStringLiteral("ActionPair"));
            w.addAction(pair.first);
            w.addAction(pair.second);
            w.end();
        }
        w.end();
    }
    for (auto it = c.tablet.touches.cbegin(); it != c.tablet.touches.cend(); ++it) {
        w.start(QStringLiteral("Touch"));
        w.attribute(QStringLiteral("id"), 1);
        w.attribute(QStringLiteral("event"), it.key());
        w.addAction(it.value());
        w.end();
    }
    w.end();

    w.start(QStringLiteral("Mapping"));
    w.start(QStringLiteral("Screen"));
    w.attribute(QStringLiteral("id"), c.mapping.screenIndex);
    w.attribute(QStringLiteral("rect"), rectText(c.mapping.screenRect));
    w.attribute(QStringLiteral("identify"), identityText(c.mapping.monitorIdentity));
    w.attribute(QStringLiteral("kx"), factorText(c.mapping.kx));
    w.attribute(QStringLiteral("ky"), factorText(c.mapping.ky));
    w.attribute(QStringLiteral("kcx"), factorText(c.mapping.kcx));
    w.attribute(QStringLiteral("kcy"), factorText(c.mapping.kcy));
    w.end();
    w.start(QStringLiteral("Work"));
    w.attribute(QStringLiteral("rect"), rectText(c.mapping.workRect));
    w.attribute(QStringLiteral("rotation"), c.mapping.rotation);
    w.end();
    w.end();
    return w.bytes();
}

bool TLConfigFiles::readModelFile(const QString& path, TLDeviceConfig& config) {
    QByteArray data;
    // Parses into the given config, so fields the file does not mention keep their values.
    return readWholeFile(path, data) && parseModel(data, config);
}

bool TLConfigFiles::writeModelFile(const TLDeviceConfig& config, const QString& path) {
    return writeWholeFile(path, modelDocument(config));
}

// ---- preset file -----------------------------------------------------------------------------

bool TLConfigFiles::parsePreset(const QByteArray& data, TLAppPreset& preset) {
    // Tags match in any case; only the base data, the pen buttons and the tablet controls are
    // read.
    QDomElement root;
    if (!parseDocument(data, root))
        return false;
    for (QDomElement e = root.firstChildElement(); !e.isNull(); e = e.nextSiblingElement()) {
        const QString tag = e.tagName().toUpper();
        if (tag == QLatin1String("BASE")) {
            if (e.hasAttribute(QStringLiteral("name")))
                preset.name = storableText(e.attribute(QStringLiteral("name")));
            if (e.hasAttribute(QStringLiteral("path")))
                preset.path = storableText(e.attribute(QStringLiteral("path")));
            if (e.hasAttribute(QStringLiteral("type")))
                preset.kind = tlNormalizeAppKind(e.attribute(QStringLiteral("type")).toUInt());
        } else if (tag == QLatin1String("PEN")) {
            readButtons(e, preset.config.pen);
        } else if (tag == QLatin1String("TABLET")) {
            readTabletControls(e, preset.config.tablet);
        }
    }
    return true;
}

QByteArray TLConfigFiles::presetDocument(const TLAppPreset& preset) {
    Writer w(QStringLiteral("Appliction"));
    w.start(QStringLiteral("Base"));
    w.attribute(QStringLiteral("type"), preset.kind);
    w.attribute(QStringLiteral("name"), preset.name);
    w.attribute(QStringLiteral("path"), preset.path);
    // Written into every preset; parsePreset does not read it.
    w.attribute(QStringLiteral("platform"), QStringLiteral("Windows"));
    w.end();
    w.start(QStringLiteral("Pen"));
    w.addButtons(preset.config.pen.buttons);
    w.end();
    w.start(QStringLiteral("Tablet"));
    w.addKeys(preset.config.tablet.hardKeys, false);
    w.addKeys(preset.config.tablet.softKeys, true);
    w.end();
    return w.bytes();
}

bool TLConfigFiles::readPresetFile(const QString& path, TLAppPreset& preset) {
    QByteArray data;
    return readWholeFile(path, data) && parsePreset(data, preset);
}

bool TLConfigFiles::writePresetFile(const TLAppPreset& preset, const QString& path) {
    return writeWholeFile(path, presetDocument(preset));
}

// ---- loading and saving everything -------------------------------------------------------------

bool TLConfigFiles::loadUserConfig(const QString& model, TLDeviceConfig& config) {
    return loadModel(userModelDir(), model, config, true);
}

bool TLConfigFiles::loadDefaultConfig(const QString& model, TLDeviceConfig& config) {
    return loadModel(defaultConfigDir(), model, config, false);
}

QList<TLAppPresetPtr> TLConfigFiles::loadAllPresets() {
    // The provider is copied under the lock and called without it, so a provider that calls this
    // module's setters does not block on the mutex.
    IconProvider icons;
    {
        std::lock_guard<std::mutex> lock(settings().mutex);
        icons = settings().iconProvider;
    }
    QList<TLAppPresetPtr> presets;
    for (const QFileInfo& file : xmlFiles(presetDir())) {
        auto preset = std::make_shared<TLAppPreset>();
        // A preset that cannot be read, names no program or names a path that is not an existing
        // file is skipped.
        if (!readPresetFile(file.filePath(), *preset) || preset->path.isEmpty() ||
            !QFileInfo(preset->path).isFile())
            continue;
        if (icons)
            preset->icon = icons(preset->path);
        presets.append(preset);
    }
    return presets;
}

void TLConfigFiles::deleteAllPresetFiles() {
    // Removes every .xml file in the preset directory, hidden ones included; failed removals are
    // ignored.
    for (const QFileInfo& file : xmlFiles(presetDir()))
        QFile::remove(file.filePath());
}

bool TLConfigFiles::saveAllConfiguration(const QString& model) {
    // The model name must be a plain file name so the file stays inside the user model directory.
    if (!isPlainFileName(model))
        return false;
    const bool saved = writeModelFile(currentDeviceConfigCopy(),
                                      userModelDir() + QLatin1Char('/') + model + QStringLiteral(".xml"));

    // New preset files are written first and only the files of presets no longer listed are removed
    // afterwards, so a preset whose file cannot be written keeps its previous file.
    const QString dir = presetDir();
    QSet<QString> listed;
    for (const TLAppPresetPtr& preset : appPresets()) {
        // Presets whose names cannot serve as file names are neither written nor listed.
        if (!isPlainFileName(preset->name))
            continue;
        const QString fileName = preset->name + QStringLiteral(".xml");
        listed.insert(fileName);
        // The name is listed before the write, and a failed write is not checked, so the existing
        // file of that name stays.
        writePresetFile(*preset, dir + QLatin1Char('/') + fileName);
    }
    for (const QFileInfo& file : xmlFiles(dir)) {
        if (listed.contains(file.fileName()))
            continue;
        // A preset whose program is not there now (a disk not mounted) was never loaded, so the
        // user could not have removed it: its file stays.
        TLAppPreset unlisted;
        // A file that cannot be read, or whose program path is empty or exists, is removed.
        if (readPresetFile(file.filePath(), unlisted) && !unlisted.path.isEmpty() &&
            !QFileInfo(unlisted.path).isFile())
            continue;
        QFile::remove(file.filePath());
    }
    // Only the model file's result is reported; preset writes and removals do not change it.
    return saved;
}

// Reading picture files for the windows: a file is read whatever its suffix claims, a skin
// picture is read once and shared while some control holds it and let go when none does, a
// background picture is kept compact and drawn pixel for pixel, and a file icon is drawn at the
// sizes asked for, and the skin is never the working directory's.

#include "platform/data_paths.h"
#include "ui/background_picture.h"
#include "ui/file_icon.h"
#include "ui/picture_file.h"
#include "ui/skin_pictures.h"

#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QTemporaryDir>
#include <QTest>

namespace vistrel {
namespace {

constexpr QSize kPictureSize{12, 8};

// Saves a picture of kPictureSize in the format, under the name.
bool savePicture(const QDir& dir, const QString& name, const char* format) {
    QImage picture(kPictureSize, QImage::Format_RGB32);
    picture.fill(Qt::darkCyan);
    return picture.save(dir.filePath(name), format);
}

} // namespace

class PictureLoadingTest : public QObject {
    Q_OBJECT

private slots:
    void fileIsReadWhateverItsSuffix_data();
    void fileIsReadWhateverItsSuffix();
    void skinPictureIsSharedWhileShownAndLetGoAfter();
    void backgroundIsKeptCompactAndDrawnPixelForPixel();
    void fileIconIsDrawnAtTheSizesAskedFor();
    void skinNeverComesFromTheWorkingDirectory();

private:
    QTemporaryDir dir_;
};

void PictureLoadingTest::fileIsReadWhateverItsSuffix_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("format"); // empty: a file that holds no picture
    QTest::newRow("BMP") << QStringLiteral("a.bmp") << QByteArray("BMP");
    QTest::newRow("PNG") << QStringLiteral("a.png") << QByteArray("PNG");
    QTest::newRow("suffix in capitals") << QStringLiteral("b.BMP") << QByteArray("BMP");
    QTest::newRow("PNG named .bmp") << QStringLiteral("c.bmp") << QByteArray("PNG");
    QTest::newRow("no suffix") << QStringLiteral("d") << QByteArray("PNG");
    QTest::newRow("not a picture") << QStringLiteral("e.bmp") << QByteArray();
    QTest::newRow("missing") << QStringLiteral("missing.bmp") << QByteArray();
}

void PictureLoadingTest::fileIsReadWhateverItsSuffix() {
    QFETCH(QString, name);
    QFETCH(QByteArray, format);
    const QDir dir(dir_.path());
    if (!format.isEmpty()) {
        QVERIFY(savePicture(dir, name, format.constData()));
    } else if (name != QLatin1String("missing.bmp")) {
        QFile text(dir.filePath(name));
        QVERIFY(text.open(QIODevice::WriteOnly) && text.write("BM, but no picture") > 0);
    }
    const QString path = dir.filePath(name);
    if (format.isEmpty()) {
        QVERIFY(readPictureFile(path).isNull());
        QVERIFY(!pictureFileSize(path).isValid());
        QVERIFY(loadSkinPicture(dir, name).isNull());
    } else {
        QCOMPARE(readPictureFile(path).size(), kPictureSize);
        QCOMPARE(pictureFileSize(path), kPictureSize);
        QCOMPARE(loadSkinPicture(dir, name).size(), kPictureSize);
    }
}

void PictureLoadingTest::skinPictureIsSharedWhileShownAndLetGoAfter() {
    const QDir dir(dir_.path());
    QVERIFY(savePicture(dir, QStringLiteral("shared.bmp"), "BMP"));
    QPixmap shown = loadSkinPicture(dir, QStringLiteral("shared.bmp"));
    const qint64 firstRead = shown.cacheKey();
    QCOMPARE(loadSkinPicture(dir, QStringLiteral("shared.bmp")).cacheKey(), firstRead);
    releaseUnusedSkinPictures();
    QCOMPARE(loadSkinPicture(dir, QStringLiteral("shared.bmp")).cacheKey(), firstRead);

    shown = QPixmap();
    releaseUnusedSkinPictures();
    // Nothing held the picture any more, so it was let go and is read anew.
    const QPixmap again = loadSkinPicture(dir, QStringLiteral("shared.bmp"));
    QCOMPARE(again.size(), kPictureSize);
    QVERIFY(again.cacheKey() != firstRead);
}

void PictureLoadingTest::backgroundIsKeptCompactAndDrawnPixelForPixel() {
    const QDir dir(dir_.path());
    QImage stripes(QSize(40, 30), QImage::Format_RGB32);
    for (int y = 0; y < stripes.height(); ++y) {
        for (int x = 0; x < stripes.width(); ++x) {
            stripes.setPixel(x, y, qRgb(x * 6, y * 8, (x + y) % 2 == 0 ? 20 : 230));
        }
    }
    QVERIFY(stripes.save(dir.filePath(QStringLiteral("bg.bmp")), "BMP"));
    const QImage picture = loadSkinImage(dir, QStringLiteral("bg.bmp"));
    const auto bytes = [](int width, int height) {
        return QImage(width, height, QImage::Format_RGB888).sizeInBytes();
    };
    const auto shown = [](BackgroundPicture& background) {
        return background.grab().toImage().convertToFormat(QImage::Format_RGB32);
    };

    BackgroundPicture background;
    background.resize(stripes.size());
    background.setPicture(picture);
    QCOMPARE(background.keptBytes(), bytes(40, 30));
    QCOMPARE(shown(background), stripes);

    // Under a control that covers it for good, only the strips around that control are kept;
    // the rest is drawn as before, and the covered part, should it show, in its middle colour.
    const QRect covered(5, 4, 30, 20);
    background.setPicture(picture, covered);
    QCOMPARE(background.keptBytes(), bytes(40, 4) + bytes(40, 6) + 2 * bytes(5, 20));
    QImage expected = stripes;
    for (int y = covered.top(); y <= covered.bottom(); ++y) {
        for (int x = covered.left(); x <= covered.right(); ++x) {
            expected.setPixel(x, y, stripes.pixel(covered.center()));
        }
    }
    QCOMPARE(shown(background), expected);

    // A picture of another size is stretched over the whole control, all of it kept.
    background.resize(80, 60);
    background.setPicture(picture, covered);
    QCOMPARE(background.keptBytes(), bytes(40, 30));
    const QImage stretched = shown(background);
    QCOMPARE(stretched.size(), QSize(80, 60));
    QCOMPARE(stretched.pixel(79, 59), stripes.pixel(39, 29));

    background.setPicture(loadSkinImage(dir, QStringLiteral("missing.bmp")));
    QVERIFY(!background.hasPicture());
}

void PictureLoadingTest::fileIconIsDrawnAtTheSizesAskedFor() {
    const QDir dir(dir_.path());
    QVERIFY(savePicture(dir, QStringLiteral("icon.png"), "PNG"));
    const QIcon icon = fileIcon(dir.filePath(QStringLiteral("icon.png")));
    QCOMPARE(icon.availableSizes(), QList<QSize>{kPictureSize});
    QCOMPARE(icon.pixmap(kPictureSize).size(), kPictureSize);
    QCOMPARE(icon.pixmap(QSize(6, 6)).size(), QSize(6, 4));
    QVERIFY(fileIcon(dir.filePath(QStringLiteral("missing.png"))).isNull());
}

// Anyone may fill the directory the finder is started in: its image_Quarel is not the skin.
void PictureLoadingTest::skinNeverComesFromTheWorkingDirectory() {
    QTemporaryDir planted;
    const QDir plantedDir(planted.path());
    QVERIFY(plantedDir.mkdir(QStringLiteral("image_Quarel")));
    QVERIFY(savePicture(QDir(plantedDir.filePath(QStringLiteral("image_Quarel"))),
                        QStringLiteral("bg.bmp"), "BMP"));
    const QString previous = QDir::currentPath();
    QVERIFY(QDir::setCurrent(planted.path()));
    const QString skin = skinDirectory();
    const QImage background = loadSkinImage(QStringLiteral("bg.bmp"));
    QVERIFY(QDir::setCurrent(previous));

    QVERIFY2(!skin.startsWith(planted.path()), qPrintable(skin));
    QVERIFY(QFileInfo(skin).isDir());
    QVERIFY(!background.isNull());
    QVERIFY(background.size() != kPictureSize);
}

} // namespace vistrel

QTEST_MAIN(vistrel::PictureLoadingTest)
#include "picture_loading_test.moc"

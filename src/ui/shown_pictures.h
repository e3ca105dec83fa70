#pragma once
// Skin pictures that a window holds only while it shows: each label registered here gets its
// picture when the window is shown and lets it go when the window is hidden or closed, so that
// a window built but not showing keeps no picture in memory. Labels of the same file share one
// picture (ui/skin_pictures.h). A minimised window keeps its pictures.

#include <QDir>
#include <QLabel>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QWidget>
#include <vector>

namespace vistrel {

class ShownPictures : public QObject {
    Q_OBJECT

public:
    // The pictures of `window`, created on first use as its child.
    static ShownPictures& of(QWidget* window);

    // The label shows the picture `fileName` of the skin directory as it is now, whenever the
    // window shows; at once when it shows already. A missing picture leaves the label empty.
    void add(QLabel* label, const QString& fileName);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    explicit ShownPictures(QWidget* window);
    void load();
    void release();

    struct Picture {
        QPointer<QLabel> label;
        QDir skin;
        QString fileName;
    };
    QWidget* window_;
    std::vector<Picture> pictures_;
};

} // namespace vistrel

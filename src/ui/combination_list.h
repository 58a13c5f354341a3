#pragma once

#include <QTableWidget>

namespace tintwright {

// The combination list. It answers clicks of the left mouse button only, a
// click below the rows included, and only once the click has moved the
// selection; moving through the rows with the keyboard tells nobody.
class CombinationList : public QTableWidget {
  Q_OBJECT

 public:
  explicit CombinationList(QWidget* parent = nullptr);

 signals:
  void MouseClicked();

 protected:
  void mouseReleaseEvent(QMouseEvent* event) override;
};

}  // namespace tintwright

using tintwright::CombinationList;

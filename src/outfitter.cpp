#include "outfitter_p.h"

Outfitter::Outfitter(QWidget *parent, Qt::WindowFlags flags)
    : QDialog(parent, flags)
    , d_ptr(new OutfitterPrivate)
{
    d_ptr->q_ptr = this;
}

Outfitter::~Outfitter() = default;

void Outfitter::setToolBarManager(QtToolBarManager *toolBarManager)
{
    Q_UNUSED(toolBarManager);
}

void Outfitter::showEvent(QShowEvent *event)
{
    Q_UNUSED(event);
}

void Outfitter::hideEvent(QHideEvent *event)
{
    Q_UNUSED(event);
}

#include "moc_outfitter.cpp"

// The report: one table per number of actions, the growth between them, the targets, the table
// of restores with many custom toolbars and the peak memory.

#ifndef REPORT_H
#define REPORT_H

#include "benchfixture.h"

#include <QList>
#include <QMap>

void printTable(int actionCount, const Results &results);
void printCustomTable(const QMap<int, Results> &all);
void printGrowth(const QMap<int, Results> &all, int from, int to);
void printTargets(const QMap<int, Results> &all);
void printMemory(const QList<int> &sizes);

#endif // REPORT_H

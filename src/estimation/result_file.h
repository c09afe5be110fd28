#pragma once
// The files of a run: the result file with the estimate of every target
// ("Save result") and the station estimate file with the leave-one-out
// estimate of every reference station ("Save accuracy").

#include <QString>

#include "saving/record_writer.h"
#include "model/datasets.h"

namespace kes {

// Header "Site name" and the parameter names, then per target its name and
// its estimates of columns ColFirstParam .. ColCount. Progress runs over the
// targets. NothingToSave when the tables do not fit together; else as
// WriteRecordFile.
SaveOutcome SaveResultFile(const QString& path, const ReferenceDataset& ref, const TargetDataset& targets,
                           const RunResult& result, const RowProgress& progress = {});

// Header "Test" and the names of all value columns, then per station its
// name, longitude, latitude and altitude (32-bit), its two lapse rates and
// its leave-one-out estimates. Progress runs over the stations.
SaveOutcome SaveStationEstimateFile(const QString& path, const ReferenceDataset& ref,
                                    const RunResult& result, const RowProgress& progress = {});

}  // namespace kes

/*
 * Reads the suite's whole .mpb table into memory and writes randomly drawn rows of it to the .tst
 * file. The output is opened after the table has been read, and takes its final place with the
 * commit.
 */
#include "nnthin/teaching_file.h"

#include "common/matrix.h"
#include "common/number_reader.h"
#include "common/number_text.h"
#include "common/replacement_file.h"

namespace bandscope::tools::nnthin {

namespace {

Matrix readPresentationData(const Request& request)
{
    NumberReader reader(request.suite + ".mpb");
    Matrix table = allocMatrix(request.presentationRows, request.columns);
    for (float& cell : table.cells())
        cell = reader.requireFloat();
    return table;
}

std::string teachingLine(std::span<const float> row)
{
    std::string line;
    for (const float value : row)
        appendCell(line, value);
    return line + '\n';
}

} // namespace

void makeTeachingFile(const Request& request, Random& random)
{
    const Matrix table = readPresentationData(request);
    // Both ends are included, so 5 rows give 0 to 4. Without a row, 0 - 1 would wrap round to a
    // huge index.
    std::uniform_int_distribution<std::size_t> anyRow(0, table.rows() - 1);
    ReplacementFile output(request.suite + ".tst");
    for (std::size_t row = 0; row < request.teachingRows; ++row)
        output.write(teachingLine(table[anyRow(random)]));
    output.commit();
}

} // namespace bandscope::tools::nnthin

#include "shell/TuvalekApp.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

struct Case
{
    const char *name;
    bool renderNode;
    const char *quickBackend;
    const char *rhiBackend;
    bool software;
};

class RenderingChoiceTest : public ::testing::TestWithParam<Case> {};

TEST_P(RenderingChoiceTest, SoftwareOnlyWithoutGpuAndWithoutAChoiceInTheEnvironment)
{
    const Case &c = GetParam();
    QTemporaryDir dri;
    ASSERT_TRUE(dri.isValid());
    if (c.renderNode) {
        QFile node(QDir(dri.path()).filePath(QStringLiteral("renderD128")));
        ASSERT_TRUE(node.open(QIODevice::WriteOnly));
    }
    QProcessEnvironment environment;
    if (*c.quickBackend)
        environment.insert(QStringLiteral("QT_QUICK_BACKEND"), QString::fromLatin1(c.quickBackend));
    if (*c.rhiBackend)
        environment.insert(QStringLiteral("QSG_RHI_BACKEND"), QString::fromLatin1(c.rhiBackend));

    EXPECT_EQ(TuvalekApp::prefersSoftwareRendering(environment, dri.path()), c.software);
}

TEST(RenderingChoice, MissingDriFolderMeansNoGpu)
{
    EXPECT_TRUE(TuvalekApp::prefersSoftwareRendering(QProcessEnvironment(), QStringLiteral("/nonexistent/dri")));
}

INSTANTIATE_TEST_SUITE_P(Cases, RenderingChoiceTest,
                         ::testing::Values(Case{"NoGpu", false, "", "", true},
                                           Case{"Gpu", true, "", "", false},
                                           Case{"NoGpuButOpenGLAsked", false, "", "opengl", false},
                                           Case{"NoGpuButBackendChosen", false, "software", "", false},
                                           Case{"GpuAndSoftwareChosen", true, "software", "", false}),
                         [](const auto &info) { return std::string(info.param.name); });

} // namespace

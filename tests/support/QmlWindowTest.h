#pragma once

#include "AppQmlEngine.h"
#include "TuvalekTest.h"
#include "components/AppLanguage.h"
#include "components/FontMap.h"
#include "components/LanguageManager.h"

#include <QQuickWindow>
#include <QStringList>

#include <memory>

// A test of one QML document drawn in a window of its own: the application's fonts and
// QML engine (every warning collected), and the language put back to English after it.
class QmlWindowTest : public TuvalekTest
{
protected:
    void SetUp() override
    {
        TuvalekTest::SetUp();
        ASSERT_TRUE(registerApplicationFonts());
        m_engine = makeAppQmlEngine(m_warnings);
    }

    void TearDown() override
    {
        m_window.reset();
        m_engine.reset();
        LanguageManager::instance()->apply(2);
        AppLanguage::setAppLanguageIndex(0);
        TuvalekTest::TearDown();
    }

    // The document in a new window of `size`, drawn once (see showQmlInWindow).
    QQuickItem *showDocument(const QByteArray &qml, const QString &url, QSize size)
    {
        return showQmlInWindow(*m_engine, qml, QUrl(url), size, m_window, m_warnings);
    }

    std::unique_ptr<QQmlEngine> m_engine;
    std::unique_ptr<QQuickWindow> m_window;
    QStringList m_warnings;
};

#include "ScreenRecipe.h"

#include <QRegularExpression>

TScreenRecipe ParseScreenAddress(const QString& address) {
    TScreenRecipe recipe;
    recipe.Address = address;
    if (!address.startsWith(ScreenScheme))
        return recipe;
    recipe.Steps = address.mid(int(qstrlen(ScreenScheme))).split('+', Qt::SkipEmptyParts);
    if (!recipe.Steps.isEmpty() && recipe.Steps.first().endsWith(".sdn"))
        recipe.Sample = recipe.Steps.takeFirst();
    return recipe;
}

QString ScreenFileName(const QString& address) {
    const TScreenRecipe recipe = ParseScreenAddress(address);
    QStringList parts = recipe.Steps;
    if (!recipe.Sample.isEmpty())
        parts.prepend(recipe.Sample);
    QString name = parts.join('_');
    static const QRegularExpression unsafe("[^A-Za-z0-9._-]");
    name.replace(unsafe, "-");
    return name + ".png";
}

QStringList ScreenAddresses(const QString& markdown) {
    static const QRegularExpression image(R"(!\[[^\]]*\]\((screen:[^)\s]+)\))");
    QStringList addresses;
    for (const QRegularExpressionMatch& m : image.globalMatch(markdown))
        if (!addresses.contains(m.captured(1)))
            addresses << m.captured(1);
    return addresses;
}

module cliente

go 1.19
